#include <gtest/gtest.h>

#include <cmath>

#include "hosts/desktop/window/window_tilt.h"

using desktop::WindowTilt;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// Holds `arrow` for `seconds` of frames and returns the last reading.
WindowTilt::Reading hold(WindowTilt& tilt, WindowTilt::Arrow arrow, double seconds) {
    tilt.setArrow(arrow, true);
    WindowTilt::Reading r;
    // The division may land just under a whole number, so it is rounded: 0.1 seconds has to give 6
    // frames, not 5.
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)); ++frame) {
        r = tilt.step(kFrame);
    }
    return r;
}

double degreesFromFlat(const WindowTilt::Reading& r) {
    // Lying flat z is -1, so acos(1) gives 0 degrees; at z = -0.5 the result is 60.
    return std::acos(-r.z) * 180 / M_PI;
}
}  // namespace

TEST(TheArrowKeys, ATapLeansTheDeviceOnlyALittle) {
    WindowTilt tilt;
    const WindowTilt::Reading r = hold(tilt, WindowTilt::Right, 0.1);
    // Sixty degrees in 1.5 seconds is 40 a second, so 0.1 seconds gives 4.
    EXPECT_NEAR(tilt.lean(), 4, 0.5);
    EXPECT_GT(r.x, 0);
    EXPECT_LT(degreesFromFlat(r), 4.5);
}

TEST(TheArrowKeys, HeldOneAndAHalfSecondsTheyLeanSixtyDegreesAndNoFurther) {
    WindowTilt tilt;
    hold(tilt, WindowTilt::Up, 1.5);
    EXPECT_NEAR(tilt.lean(), WindowTilt::kLeanDegrees, 1);
    const WindowTilt::Reading r = hold(tilt, WindowTilt::Up, 2);
    EXPECT_DOUBLE_EQ(tilt.lean(), WindowTilt::kLeanDegrees);
    EXPECT_NEAR(degreesFromFlat(r), 60, 0.5);
    EXPECT_NEAR(r.y, std::sin(M_PI / 3), 0.01);
    EXPECT_NEAR(r.x, 0, 1e-9);
}

TEST(TheArrowKeys, LetGoTheNextPressStartsFromNothingAgain) {
    WindowTilt tilt;
    hold(tilt, WindowTilt::Left, 1);
    tilt.setArrow(WindowTilt::Left, false);
    const WindowTilt::Reading justLetGo = tilt.step(kFrame);
    EXPECT_EQ(tilt.lean(), 0);
    for (int frame = 0; frame < 60; ++frame) tilt.step(kFrame);
    EXPECT_LT(degreesFromFlat(tilt.step(kFrame)), 0.1) << "eased back to lying flat";
    hold(tilt, WindowTilt::Down, 0.1);
    EXPECT_NEAR(tilt.lean(), 4, 0.5);
    EXPECT_LT(justLetGo.x, 0) << "the reading eases back, it does not jump";
}

// A second arrow held with the first keeps the lean reached so far and turns its direction.
TEST(TheArrowKeys, ASecondArrowTurnsTheLeanWithoutStartingItAgain) {
    WindowTilt tilt;
    hold(tilt, WindowTilt::Right, 1);
    const double reached = tilt.lean();
    const WindowTilt::Reading r = hold(tilt, WindowTilt::Up, 1);
    EXPECT_GT(tilt.lean(), reached);
    // hold never releases its arrow, so Right is still down here and the lean points halfway
    // between the two.
    EXPECT_NEAR(r.x, r.y, 0.01);
    EXPECT_GT(r.x, 0);
}

TEST(TheArrowKeys, UpsideDownTheArrowsLeanTheTurnedDevice) {
    WindowTilt tilt;
    tilt.turnUpsideDown();
    const WindowTilt::Reading r = hold(tilt, WindowTilt::Right, 3);
    EXPECT_NEAR(r.x, std::sin(M_PI / 3), 0.01);
    // A 60 degree lean to the side leaves cos 60 = 0.5 along y, where the turned device has its
    // rest direction.
    EXPECT_NEAR(r.y, 0.5, 0.01);
}
