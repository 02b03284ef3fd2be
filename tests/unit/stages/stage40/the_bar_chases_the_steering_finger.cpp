/*
 * Moves fingers over stage 40 and checks how the bar follows: its speed, its limits, and which
 * finger it obeys. The first touch also shoots the ball, so each test begins with fingerDown and
 * steers after that.
 */
#include "stage40_test.h"

class Stage40Bar : public Stage40Test {};

TEST_F(Stage40Bar, ItRunsAt2000PointsASecondAndStopsOnTheFinger) {
    fingerDown(160, 30);
    touch(Phase::Moved, 0, 300, 30);
    frames(1);
    // One frame covers 2000 / 60, about 33.3 points, so the bar stands near 193.3.
    EXPECT_NEAR(stage->getBar()->getPositionX(), 160 + 2000.0f / 60, 1e-3);
    EXPECT_EQ(stage->getBar()->getTag(), Stage40::kBarChasing);
    touch(Phase::Moved, 0, 220, 30);
    frames(3);
    // Less than one full step is left to 220, and the bar must land there instead of running past.
    EXPECT_FLOAT_EQ(stage->getBar()->getPositionX(), 220);
    EXPECT_EQ(stage->getBar()->getTag(), Stage40::kBarResting);
}

TEST_F(Stage40Bar, ItStaysWithinTheFieldAndIgnoresTinyMoves) {
    fingerDown(160, 30);
    touch(Phase::Moved, 0, 319, 30);
    frames(10);
    // The limits 32 and 288 keep half of the bar's 64 points inside a field 320 wide.
    EXPECT_FLOAT_EQ(stage->getBar()->getPositionX(), 288);
    touch(Phase::Moved, 0, 10, 30);
    frames(20);
    EXPECT_FLOAT_EQ(stage->getBar()->getPositionX(), 32);
    touch(Phase::Moved, 0, 33.5f, 30);
    frames(2);
    EXPECT_FLOAT_EQ(stage->getBar()->getPositionX(), 32) << "within 2 points it stays put";
}

TEST_F(Stage40Bar, ALiftedFingerLeavesTheBarWhereItIs) {
    fingerDown(250, 200);
    EXPECT_GT(stage->getBar()->getPositionX(), 160);
    touch(Phase::Ended, 0, 250, 200);
    // The bar was still about 57 points short of the finger when it lifted, so standing still is
    // not just having arrived.
    frames(1);
    const float x = stage->getBar()->getPositionX();
    frames(10);
    EXPECT_EQ(stage->getBar()->getPositionX(), x) << "a lifted finger leaves the bar where it is";
}

TEST_F(Stage40Bar, ASecondFingerTakesOverAndTheFirstLiftingDoesNotStopIt) {
    fingerDown(160, 30);
    touch(Phase::Began, 1, 60, 30);
    frames(1);
    // The lifted finger is no longer the one steering, so its end must not clear the active touch.
    touch(Phase::Ended, 0, 160, 30);
    frames(10);
    EXPECT_FLOAT_EQ(stage->getBar()->getPositionX(), 60);
    EXPECT_NE(stage->getActiveTouch(), nullptr);
    touch(Phase::Ended, 1, 60, 30);
    frames(1);
    EXPECT_EQ(stage->getActiveTouch(), nullptr);
}
