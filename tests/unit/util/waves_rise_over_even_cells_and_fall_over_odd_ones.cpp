/*
 * Samples the triangle, square and smooth waves at fixed points and checks how bias, jitter and
 * noise, the arguments after x, reshape them. A cell is one unit of x: waves climb from 0 to 1
 * over even cells and drop back over odd ones. Jitter and noise come from a hash, so the same
 * arguments give the same result and need no seed.
 */
#include <gtest/gtest.h>

#include "game/util/wave.h"

namespace {
using Wave = float (*)(float, float, float, float);
}

TEST(Waves, PlainWavesAtTheirNamedValues) {
    struct Case {
        Wave wave;
        float x, expected;
        const char* what;
    };
    // Cells left of zero follow the same pattern: -0.25 lies in odd cell -1, three quarters along,
    // so the wave has fallen to 0.25. The smooth wave bends the triangle by 3t² - 2t³, which makes
    // 5/32 of 0.25.
    const Case cases[] = {
        {Twave, 0.5f, 0.5f, "Twave(0.5)"},
        {Twave, 1, 1, "Twave(1)"},
        {Twave, 2, 0, "Twave(2)"},
        {Twave, 1.25f, 0.75f, "Twave(1.25)"},
        {Twave, -0.25f, 0.25f, "Twave(-0.25)"},
        {Twave, -1, 1, "Twave(-1)"},
        {Rwave, 0.4f, 0, "Rwave(0.4)"},
        {Rwave, 0.6f, 1, "Rwave(0.6)"},
        {Rwave, 1.6f, 0, "Rwave(1.6)"},
        {Rwave, 1.4f, 1, "Rwave(1.4)"},
        {Swave, 0.25f, 5.0f / 32, "Swave(0.25)"},
        {Swave, 0.5f, 0.5f, "Swave(0.5)"},
        {Swave, 1.75f, 5.0f / 32, "Swave(1.75)"},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.wave(c.x, 0, 0, 0), c.expected) << c.what;
}

TEST(Waves, BiasRaisesOrLowersTheInsideOfACell) {
    for (float x : {0.2f, 0.5f, 0.8f}) {
        EXPECT_FLOAT_EQ(Twave(x, 0, 0, 0), x);
        EXPECT_GT(Twave(x, 0.5f, 0, 0), x) << x;
        EXPECT_LT(Twave(x, -0.5f, 0, 0), x) << x;
    }
    // Opposite biases mirror each other at the middle: 2/3 and 1/3.
    EXPECT_FLOAT_EQ(Twave(0.5f, 0.5f, 0, 0), 0.5f / 0.75f);
    EXPECT_FLOAT_EQ(Twave(0.5f, -0.5f, 0, 0), 0.25f / 0.75f);
    // The cell's ends stay where they are.
    EXPECT_FLOAT_EQ(Twave(1, 0.5f, 0, 0), 1);
    EXPECT_FLOAT_EQ(Twave(2, -0.5f, 0, 0), 0);
}

TEST(Waves, NoiseLiftsTroughsAndLowersCrestsByHashedAmounts) {
    const float noise = 0.5f;
    // Trough and crest take separate hash values, each scaled by half the noise. With noise 0.5
    // neither moves by more than 0.25, so the trough stays below the crest.
    const float lowOfCell0 = compute_value(0) * noise / 2;
    const float highOfCell0 = compute_value(97) * noise / 2;
    EXPECT_FLOAT_EQ(Twave(0, 0, 0, noise), lowOfCell0);
    // The sample stops just short of 1 to stay in cell 0.
    EXPECT_FLOAT_EQ(Twave(0.999999f, 0, 0, noise),
                    lowOfCell0 + 0.999999f * (1 - lowOfCell0 - highOfCell0));
    for (float x = -3; x < 3; x += 0.125f) {
        const float v = Swave(x, 0, 0, noise);
        EXPECT_GE(v, 0) << x;
        EXPECT_LE(v, 1) << x;
    }
}

TEST(Waves, JitterMovesCellBoundariesButStaysBetweenZeroAndOne) {
    bool moved = false;
    for (float x = -4; x < 4; x += 0.0625f) {
        const float t = Twave(x, 0, 0.5f, 0);
        EXPECT_GE(t, 0) << x;
        EXPECT_LE(t, 1) << x;
        EXPECT_EQ(t, Twave(x, 0, 0.5f, 0)) << "deterministic at " << x;
        // Single samples may coincide with the plain wave, so one difference across the whole
        // range is enough.
        if (t != Twave(x, 0, 0, 0)) moved = true;
    }
    EXPECT_TRUE(moved);
}

TEST(Waves, TheHashIsAFixedFunctionInTheUnitInterval) {
    EXPECT_FLOAT_EQ(compute_value(0), 1376312589.0f / 2147483648.0f);
    // The smallest int is written as a difference because its positive counterpart does not fit in
    // an int.
    for (int x : {-2147483647 - 1, -1, 1, 17, 97, 123456789, 2147483647}) {
        const float v = compute_value(x);
        EXPECT_GE(v, 0) << x;
        // The bound includes 1 because a quotient just below it can round up to 1 in a float.
        EXPECT_LE(v, 1) << x;
        EXPECT_EQ(v, compute_value(x)) << x;
    }
    EXPECT_NE(compute_value(1), compute_value(2));
}
