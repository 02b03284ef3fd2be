/*
 * Runs the GoogleTest tests after installing the null backends.
 */
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    milkatos::test::installTestBackends();
    return RUN_ALL_TESTS();
}
