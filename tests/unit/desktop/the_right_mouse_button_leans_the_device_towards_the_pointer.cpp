/*
 * Checks how the pointer's offset from where the right button was pressed becomes a tilt of the
 * device. WindowTilt turns the offset into a target lean, adds the lean of the arrow keys and
 * eases its reading towards the sum with each step. The tests set an input, let the reading settle
 * over many frames and then compare it; WindowShake is applied last, on top of the tilt's reading.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "hosts/desktop/window/window_shake.h"
#include "hosts/desktop/window/window_tilt.h"

using desktop::WindowShake;
using desktop::WindowTilt;

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr double kWindowHeight = 960;
constexpr double kFullLean = kWindowHeight / 3;

// Long enough for the eased reading to come within a millionth of a g of its target.
WindowTilt::Reading settle(WindowTilt& tilt, double seconds = 2) {
    WindowTilt::Reading r;
    // Rounding matters: 2 seconds divided by a sixtieth may land just under 120, and a plain cast
    // would then lose a frame.
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)); ++frame) {
        r = tilt.step(kFrame);
    }
    return r;
}

double degreesFromFlat(const WindowTilt::Reading& r) {
    // A device lying flat reads z as -1, which gives 0 degrees.
    return std::acos(-r.z) * 180 / M_PI;
}

struct PointerCase {
    const char* what;
    double dx, dy;  // window units, y down
    double degrees;
};

// The lean grows from 0 at the edge of the dead zone to 60 at a third of the height, here 320
// units. One unit past the edge therefore gives 60 / (320 - dead zone), and the midpoint between
// the two gives 30.
const PointerCase kPointerCases[] = {
    {"still on the press", 0, 0, 0},
    {"inside the dead zone", 3, -2, 0},
    {"just outside the dead zone", WindowTilt::kDeadZone + 1, 0,
     60 / (kFullLean - WindowTilt::kDeadZone)},
    {"halfway to a full lean", 0, (kFullLean + WindowTilt::kDeadZone) / 2, 30},
    {"a third of the window's height away", -kFullLean, 0, 60},
    {"further than that", 400, 400, 60},
};
}  // namespace

TEST(TheRightMouseButton, LeansInProportionToThePointersDistanceUpToSixtyDegrees) {
    for (const PointerCase& c : kPointerCases) {
        const WindowTilt::Lean lean = WindowTilt::pointerLean(c.dx, c.dy, kWindowHeight);
        EXPECT_NEAR(std::hypot(lean.x, lean.y), c.degrees, 1e-9) << c.what;
    }
}

TEST(TheRightMouseButton, LeansTheDeviceTowardsThePointerAndHoldsThatLean) {
    WindowTilt tilt;
    // Down and to the left in the window: gravity pulls to the lower left of the screen.
    tilt.setPointer(-kFullLean, kFullLean, kWindowHeight);
    const WindowTilt::Reading held = settle(tilt);
    EXPECT_LT(held.x, 0);
    EXPECT_NEAR(held.x, held.y, 1e-9);
    EXPECT_NEAR(degreesFromFlat(held), 60, 0.01);
    const WindowTilt::Reading later = settle(tilt, 3);
    EXPECT_NEAR(later.x, held.x, 1e-6) << "the lean does not grow while the pointer rests";
    EXPECT_DOUBLE_EQ(tilt.lean(), 60);
}

TEST(TheRightMouseButton, FollowsThePointerAroundWherePressed) {
    WindowTilt tilt;
    // Window y runs down and the reading's y runs up, so a negative offset gives a positive
    // reading.
    tilt.setPointer(0, -kFullLean / 2, kWindowHeight);
    const WindowTilt::Reading up = settle(tilt);
    EXPECT_NEAR(up.x, 0, 1e-9);
    EXPECT_GT(up.y, 0.4);
    // The new offset replaces the old one, so nothing of the upward lean may remain in y.
    tilt.setPointer(kFullLean / 2, 0, kWindowHeight);
    const WindowTilt::Reading right = settle(tilt);
    EXPECT_GT(right.x, 0.4);
    EXPECT_NEAR(right.y, 0, 1e-6);
}

TEST(TheRightMouseButton, LetGoTheDeviceEasesBackToWhereItRests) {
    WindowTilt tilt;
    tilt.setPointer(kFullLean, 0, kWindowHeight);
    settle(tilt);
    tilt.releasePointer();
    const WindowTilt::Reading justLetGo = tilt.step(kFrame);
    EXPECT_GT(justLetGo.x, 0.5) << "the reading eases back, it does not jump";
    // The target drops to zero at once, while the reading takes its time to follow.
    EXPECT_EQ(tilt.lean(), 0);
    EXPECT_LT(degreesFromFlat(settle(tilt)), 0.01);

    tilt.turnUpsideDown();
    tilt.setPointer(kFullLean, 0, kWindowHeight);
    const WindowTilt::Reading upsideDown = settle(tilt);
    // Upside down the device rests at y = 1, so a 60 degree lean to the right leaves sin 60 = 0.87
    // in x and cos 60 = 0.5 in y.
    EXPECT_NEAR(upsideDown.x, std::sin(M_PI / 3), 0.01);
    EXPECT_NEAR(upsideDown.y, 0.5, 0.01);
    tilt.releasePointer();
    const WindowTilt::Reading rest = settle(tilt);
    EXPECT_NEAR(rest.x, 0, 1e-6);
    EXPECT_NEAR(rest.y, 1, 1e-6);
}

TEST(TheRightMouseButton, AddsUpWithTheArrowsToSixtyDegreesAtMost) {
    WindowTilt tilt;
    tilt.setPointer(0, (kFullLean + WindowTilt::kDeadZone) / 2, kWindowHeight);  // 30 down
    tilt.setArrow(WindowTilt::Left, true);
    settle(tilt, 0.5);  // the arrow's ramp has reached 20 degrees
    EXPECT_NEAR(tilt.lean(), std::hypot(30, 20), 0.5);
    // By now the arrow has reached 60 to the left against the pointer's 30 down. Their sum is
    // about 67 degrees long and is scaled back to 60, which keeps x at twice y.
    const WindowTilt::Reading r = settle(tilt, 2);
    EXPECT_NEAR(degreesFromFlat(r), 60, 0.01);
    EXPECT_LT(r.x, 0);
    EXPECT_LT(r.y, 0);
    EXPECT_NEAR(r.x, 2 * r.y, 1e-6) << "the sum keeps its direction when cut to sixty degrees";
}

TEST(TheRightMouseButton, ShakesOnTopOfItsLean) {
    WindowTilt tilt;
    WindowShake shake;
    // Leaning straight up leaves x at 0, so whatever x shows after the shake is the push alone.
    tilt.setPointer(0, -kFullLean, kWindowHeight);
    const WindowTilt::Reading leaning = settle(tilt);
    shake.start();
    const WindowTilt::Reading shaken = shake.step(tilt.step(kFrame));
    EXPECT_NEAR(std::abs(shaken.x), WindowShake::kPush, 1e-6);
    EXPECT_NEAR(shaken.y, leaning.y, 1e-6);
}
