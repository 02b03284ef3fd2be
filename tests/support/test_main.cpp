#include <gtest/gtest.h>

#include "support/test_backends.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    milkatos::test::installTestBackends();
    return RUN_ALL_TESTS();
}
