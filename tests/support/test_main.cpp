/*
 * Installs the shared backends and the Japanese texts before the first test runs.
 */
#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "support/test_backends.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    milkatos::test::installTestBackends();
    milkatos::test::useGameTexts("ja");
    return RUN_ALL_TESTS();
}
