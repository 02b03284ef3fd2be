/*
 * Runs sample log lines through isStageClearLine, which must accept a stage line whose last
 * number, the state entered, is exactly 101.
 */
#include <gtest/gtest.h>

#include "hosts/desktop/headless/clear_watch.h"

namespace {

TEST(ClearWatch, KnowsAStageThatReachedItsClearedState) {
    struct Case {
        const char* line;
        bool clear;
    };
    // Leaving 101 for 104 is no clear, and 1010 must not match by its first digits.
    for (const Case& c : {
             Case{"6.012 stage 1 state 1 101", true},
             Case{"6.012 stage 40 state 3 101", true},
             Case{"2.517 stage 1 state 0 1", false},
             Case{"9.000 stage 1 state 101 104", false},
             Case{"6.012 stage 1 state 1 1010", false},
             Case{"6.012 save stage 1 state 101", false},
             Case{"6.012 stage 1 state 1 101 extra", false},
             Case{"6.012 sound se_clear", false},
         }) {
        EXPECT_EQ(desktop::isStageClearLine(c.line), c.clear) << c.line;
    }
}

}  // namespace
