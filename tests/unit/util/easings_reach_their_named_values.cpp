/*
 * Evaluates the easing functions at their ends, middles and chosen points. The arguments are
 * elapsed time, start value, total change and duration, so (2, 10, 30, 2) has run its full time
 * and gives 10 + 30 = 40. A table of function pointers drives the end checks, and the exponential
 * forms get a test of their own because they do not quite touch their ends.
 */
#include <gtest/gtest.h>

#include "game/util/easing.h"

namespace {

using Easing = float (*)(float, float, float, float);

struct Curve {
    Easing ease;
    const char* name;
};

// Pairs a function with its own spelling, so a failure names the curve.
#define CURVE(f) \
    Curve {      \
        f, #f    \
    }
// The exponential curves are left out: with a change of 30 they would miss by 30 / 1024, about
// 0.03, far beyond the tolerance of 1e-5.
const Curve kCurves[] = {
    CURVE(quadratic_ease_in),  CURVE(quadratic_ease_out),  CURVE(quadratic_ease_in_out),
    CURVE(cubic_ease_in),      CURVE(cubic_ease_out),      CURVE(cubic_ease_in_out),
    CURVE(quartic_ease_in),    CURVE(quartic_ease_out),    CURVE(quartic_ease_in_out),
    CURVE(quintic_ease_in),    CURVE(quintic_ease_out),    CURVE(quintic_ease_in_out),
    CURVE(sinusoidal_ease_in), CURVE(sinusoidal_ease_out), CURVE(sinusoidal_ease_in_out),
    CURVE(circular_ease_in),   CURVE(circular_ease_out),   CURVE(circular_ease_in_out),
};
#undef CURVE

}  // namespace

TEST(Easings, StartAtTheStartValueAndEndAtStartPlusChange) {
    for (const Curve& c : kCurves) {
        EXPECT_NEAR(c.ease(0, 10, 30, 2), 10, 1e-5) << c.name;
        EXPECT_NEAR(c.ease(2, 10, 30, 2), 40, 1e-5) << c.name;
    }
}

TEST(Easings, InOutFormsPassTheMiddleHalfway) {
    // The exponential form belongs here, as it does pass the middle exactly: 10 + 30 / 2 = 25.
    const Easing inOut[] = {quadratic_ease_in_out,  cubic_ease_in_out,      quartic_ease_in_out,
                            quintic_ease_in_out,    sinusoidal_ease_in_out, circular_ease_in_out,
                            exponential_ease_in_out};
    for (Easing ease : inOut) EXPECT_NEAR(ease(1, 10, 30, 2), 25, 1e-5);
}

TEST(Easings, NamedValues) {
    struct Case {
        float value, expected;
        const char* what;
    };
    // The in-out rows use a duration of 2, so 0.5 is a quarter of the way. Cubic in-out at 1.5
    // gives (2 - 0.5³) / 2 = 0.9375.
    const Case cases[] = {
        {quadratic_ease_out(1, 0, 1, 1), 1, "quadratic out at the end"},
        {cubic_ease_out(0.5f, 0, 1, 1), 0.875f, "cubic out halfway"},
        {quadratic_ease_in(0.5f, 0, 1, 1), 0.25f, "quadratic in halfway"},
        {quadratic_ease_out(0.5f, 0, 1, 1), 0.75f, "quadratic out halfway"},
        {cubic_ease_in(0.5f, 0, 1, 1), 0.125f, "cubic in halfway"},
        {quartic_ease_in(0.5f, 0, 1, 1), 0.0625f, "quartic in halfway"},
        {quartic_ease_out(0.5f, 0, 1, 1), 0.9375f, "quartic out halfway"},
        {quintic_ease_in(0.5f, 0, 1, 1), 0.03125f, "quintic in halfway"},
        {quintic_ease_out(0.5f, 0, 1, 1), 0.96875f, "quintic out halfway"},
        {quadratic_ease_in_out(0.5f, 0, 1, 2), 0.125f, "quadratic in-out at a quarter"},
        {cubic_ease_in_out(1.5f, 0, 1, 2), 0.9375f, "cubic in-out at three quarters"},
        {sinusoidal_ease_out(0.5f, 0, 1, 1), 0.70710678f, "sine out halfway"},
        {circular_ease_out(0.5f, 0, 1, 1), 0.8660254f, "circle out halfway"},
        {exponential_ease_in(0.5f, 0, 1, 1), 0.03125f, "exponential in halfway"},
        {exponential_ease_out(0.5f, 0, 1, 1), 0.96875f, "exponential out halfway"},
    };
    // The values were already computed when the table was built; the loop only compares them.
    for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-6) << c.what;
}

TEST(Easings, ExponentialFormsMissTheirEndsByOneIn1024) {
    // The curve is 2 to the power 10(t - 1), which is 1/1024 at t = 0, so a change of 1024 turns
    // the gap into exactly 1.
    EXPECT_FLOAT_EQ(exponential_ease_in(0, 0, 1024, 1), 1);
    EXPECT_FLOAT_EQ(exponential_ease_in(1, 0, 1024, 1), 1024);
    EXPECT_FLOAT_EQ(exponential_ease_out(0, 0, 1024, 1), 0);
    EXPECT_FLOAT_EQ(exponential_ease_out(1, 0, 1024, 1), 1023);
    // In-out joins two halves of 1024 each and so misses at both ends, by 1 each time.
    EXPECT_FLOAT_EQ(exponential_ease_in_out(0, 0, 2048, 2), 1);
    EXPECT_FLOAT_EQ(exponential_ease_in_out(2, 0, 2048, 2), 2047);
}
