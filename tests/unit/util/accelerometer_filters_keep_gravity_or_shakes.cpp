/*
 * Feeds acceleration samples to the low-pass, high-pass and pass-through filters and compares the
 * outputs with values worked out by hand. Each filter carries its last output from sample to
 * sample, so every case starts with a fresh one at rest. The sample rate and cut-off have to be
 * set before the first sample.
 */
#include <gtest/gtest.h>

#include "game/util/highpass_filter.h"
#include "game/util/lowpass_filter.h"

namespace {
const engine::Acceleration kDown{0, -1, 0, 0};
}

TEST(AccelerometerFilters, ConstantsAtSixtyHertzAndFiveHertzCutOff) {
    LowpassFilter low;
    low.initWithSampleRate(60, 5);
    HighpassFilter high;
    high.initWithSampleRate(60, 5);
    // With a sample time of 1/60 s and a time constant of 1/5 s, the low-pass share is (1/60) /
    // (1/60 + 1/5) = 1/13, and the high-pass share is the remaining 12/13.
    EXPECT_DOUBLE_EQ(low.getFilterConstant(), 1.0 / 13);
    EXPECT_DOUBLE_EQ(high.getFilterConstant(), 12.0 / 13);
    EXPECT_FALSE(low.isAdaptive());
}

TEST(AccelerometerFilters, TheBasePassesSamplesThrough) {
    AccelerometerFilter filter;
    filter.addAcceleration({0.25, -0.5, 1, 3});
    EXPECT_EQ(filter.getX(), 0.25);
    EXPECT_EQ(filter.getY(), -0.5);
    EXPECT_EQ(filter.getZ(), 1);
}

TEST(AccelerometerFilters, LowpassConvergesToAConstantInput) {
    LowpassFilter filter;
    filter.initWithSampleRate(60, 5);
    filter.addAcceleration(kDown);
    EXPECT_DOUBLE_EQ(filter.getY(), -1.0 / 13);
    // Every sample leaves 12/13 of the remaining error, so after 401 of them about 1e-14 is left,
    // well under the tolerance.
    for (int i = 0; i < 400; ++i) filter.addAcceleration(kDown);
    EXPECT_NEAR(filter.getX(), 0, 1e-12);
    EXPECT_NEAR(filter.getY(), -1, 1e-12);
    EXPECT_NEAR(filter.getZ(), 0, 1e-12);
}

TEST(AccelerometerFilters, HighpassDecaysAConstantInputByTwelveThirteenthsPerSample) {
    HighpassFilter filter;
    filter.initWithSampleRate(60, 5);
    filter.addAcceleration(kDown);
    // The first sample is a jump from 0 to -1 and passes at 12/13. Later samples bring no change,
    // so the old output just shrinks by the same factor.
    double expected = -12.0 / 13;
    EXPECT_DOUBLE_EQ(filter.getY(), expected);
    for (int i = 0; i < 10; ++i) {
        filter.addAcceleration(kDown);
        expected *= 12.0 / 13;
        EXPECT_NEAR(filter.getY(), expected, 1e-12) << "sample " << i + 2;
    }
    EXPECT_EQ(filter.getX(), 0);
}

TEST(AccelerometerFilters, AdaptiveFiltersDampSmallStepsAndFollowLargeOnes) {
    // From rest, the step equals the sample itself, so 0.01 counts as small and 1 as large.
    const double k = 1.0 / 13;
    LowpassFilter small;
    small.initWithSampleRate(60, 5);
    small.setAdaptive(true);
    small.addAcceleration({0, 0.01, 0, 0});  // a step below 0.02 g: α = k / 3
    EXPECT_DOUBLE_EQ(small.getY(), 0.01 * k / 3);

    LowpassFilter large;
    large.initWithSampleRate(60, 5);
    large.setAdaptive(true);
    large.addAcceleration(kDown);  // a step of 1 g: α = k
    EXPECT_DOUBLE_EQ(large.getY(), -k);

    HighpassFilter shake;
    shake.initWithSampleRate(60, 5);
    shake.setAdaptive(true);
    shake.addAcceleration(kDown);  // high-pass: a large step damps by k / 3
    EXPECT_DOUBLE_EQ(shake.getY(), -(12.0 / 13) / 3);
}
