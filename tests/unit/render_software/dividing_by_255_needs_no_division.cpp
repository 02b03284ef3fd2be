#include <gtest/gtest.h>

#include <cstdint>

#include "engine/render/software/pixel_math.h"

namespace {

// Every value a blend divides (two channels multiplied, plus the rounding term) and beyond, up to
// where the shortcut stops being exact.
TEST(DivideBy255, MatchesRealDivisionBelow65535) {
    for (uint32_t v = 0; v < 65535; ++v) {
        ASSERT_EQ(engine::software::div255(v), v / 255) << "v = " << v;
    }
}

}  // namespace
