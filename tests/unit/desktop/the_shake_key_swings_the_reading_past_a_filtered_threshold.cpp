/*
 * Feeds a resting tilt reading through WindowShake one frame at a time and checks the push it
 * adds, what a HighpassFilter makes of that push, and a restart halfway. The tests work without
 * the engine: start() begins a shake and each step() stands for one frame, so the number of step()
 * calls is the only clock.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/keypad_dispatcher.h"
#include "game/util/highpass_filter.h"
#include "hosts/desktop/window/window_shake.h"

using desktop::WindowShake;
using desktop::WindowTilt;

namespace {
// The threshold of the stage that drops its rock on a shake, behind its filter.
constexpr double kShakeThreshold = 2.1;

engine::Acceleration sample(const WindowTilt::Reading& r) {
    engine::Acceleration a;
    a.x = r.x;
    a.y = r.y;
    a.z = r.z;
    return a;
}
}  // namespace

TEST(TheShakeKey, PushesBothWaysForAMomentThenLeavesTheReadingAlone) {
    WindowShake shake;
    const WindowTilt::Reading flat;
    EXPECT_EQ(shake.step(flat).x, 0);
    shake.start();
    int right = 0, left = 0;
    for (int frame = 0; frame < WindowShake::kFrames; ++frame) {
        ASSERT_TRUE(shake.isShaking());
        const WindowTilt::Reading r = shake.step(flat);
        // With an even kFrames the two counts must add up to the whole shake, so no frame may
        // carry a weaker push or none.
        right += r.x == WindowShake::kPush;
        left += r.x == -WindowShake::kPush;
        EXPECT_EQ(r.y, flat.y);
        EXPECT_EQ(r.z, flat.z);
    }
    EXPECT_EQ(right, WindowShake::kFrames / 2);
    EXPECT_EQ(left, WindowShake::kFrames / 2);
    EXPECT_FALSE(shake.isShaking());
    EXPECT_EQ(shake.step(flat).x, 0);
}

TEST(TheShakeKey, PassesTheThresholdThroughTheHighPassFilterInItsFirstFrame) {
    HighpassFilter filter;
    filter.initWithSampleRate(60, 5);
    WindowShake shake;
    const WindowTilt::Reading flat;
    // Two seconds at 60 samples a second let the filter settle on the resting reading, so the jump
    // after start() comes from the shake alone.
    for (int frame = 0; frame < 120; ++frame) filter.addAcceleration(sample(shake.step(flat)));
    ASSERT_LT(std::fabs(filter.getX()), kShakeThreshold);
    shake.start();
    filter.addAcceleration(sample(shake.step(flat)));
    EXPECT_GT(std::fabs(filter.getX()), kShakeThreshold);
}

TEST(TheShakeKey, StartedAgainInTheMiddleShakesForTheWholeTimeAgain) {
    WindowShake shake;
    shake.start();
    for (int frame = 0; frame < WindowShake::kFrames / 2; ++frame) shake.step({});
    // A restart that was ignored would leave kFrames / 2 steps, and one that added its time would
    // leave one and a half times kFrames.
    shake.start();
    int shaken = 0;
    while (shake.isShaking()) {
        shake.step({});
        ++shaken;
    }
    EXPECT_EQ(shaken, WindowShake::kFrames);
}
