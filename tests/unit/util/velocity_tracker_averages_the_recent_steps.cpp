/*
 * Records finger positions at set clock frames and checks the velocity the tracker derives from
 * them. Movements inside the time window count; the step out of the oldest one is dropped, and the
 * rest are summed and divided by the window length. Results change only on updateResult(), so each
 * case sets the clock, adds its movements and then updates. Sixty frames make one second.
 */
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "game/util/velocity_tracker.h"
#include "support/engine_fixture.h"

using engine::Point;

class VelocityTracking : public milkatos::test::EngineTest {
  protected:
    void at(uint64_t frame) { engine::Clock::setFrame(frame); }
    void moveAt(uint64_t frame, Point p) {
        at(frame);
        tracker.addMovement(p);
    }
    VelocityTracker tracker;
};

TEST_F(VelocityTracking, ThreeMovementsGiveTheStepsAfterTheOldestPerWindowSecond) {
    moveAt(0, {0, 0});
    moveAt(1, {10, 0});
    moveAt(2, {40, 0});
    tracker.updateResult();
    // The step from 0 to 10 is dropped, leaving 40 - 10 = 30 over one second.
    EXPECT_EQ(tracker.getAverageVelocity(), Point(30, 0));
    EXPECT_TRUE(tracker.isTracking());

    // The same steps over half a second give twice the velocity. All three are added at one frame,
    // so the time between them plays no part.
    VelocityTracker halfSecond;
    halfSecond.init(0.5);
    halfSecond.addMovement({0, 0});
    halfSecond.addMovement({10, 0});
    halfSecond.addMovement({40, 0});
    halfSecond.updateResult();
    EXPECT_EQ(halfSecond.getAverageVelocity(), Point(60, 0));
}

TEST_F(VelocityTracking, TwoMovementsGiveNoVelocityYet) {
    moveAt(0, {0, 0});
    moveAt(1, {50, 50});
    // The single step is the dropped one, so the velocity is zero although tracking is on.
    tracker.updateResult();
    EXPECT_EQ(tracker.getAverageVelocity(), Point(0, 0));
    EXPECT_TRUE(tracker.isTracking());
}

TEST_F(VelocityTracking, SpeedIsTheVelocityWithoutSign) {
    moveAt(0, {100, 100});
    moveAt(1, {90, 110});
    moveAt(2, {40, 130});
    tracker.updateResult();
    EXPECT_EQ(tracker.getAverageVelocity(), Point(-50, 20));
    EXPECT_EQ(tracker.getAverageSpeed(), Point(50, 20));
}

TEST_F(VelocityTracking, MovementsOlderThanTheWindowDropOut) {
    moveAt(0, {0, 0});
    moveAt(30, {10, 0});
    moveAt(60, {30, 0});
    moveAt(90, {60, 0});
    at(80);
    // At frame 80 the first movement is 4/3 s old; the second now anchors the steps.
    tracker.updateResult();
    // Steps of 20 and 30 remain and the first is dropped; with the oldest movement still counted,
    // the result would be 50.
    EXPECT_EQ(tracker.getAverageVelocity(), Point(30, 0));
}

TEST_F(VelocityTracking, AFingerThatStopsComesToRestAfterTheWindow) {
    moveAt(0, {0, 0});
    moveAt(1, {10, 0});
    moveAt(2, {40, 0});
    at(60);  // the first movement is exactly one second old: still counted
    tracker.updateResult();
    EXPECT_EQ(tracker.getAverageVelocity(), Point(30, 0));
    // Even the newest movement, from frame 2, is now 61 frames old, so the window is empty and
    // tracking ends.
    at(63);
    tracker.updateResult();
    EXPECT_EQ(tracker.getAverageVelocity(), Point(0, 0));
    EXPECT_EQ(tracker.getAverageSpeed(), Point(0, 0));
    EXPECT_FALSE(tracker.isTracking());
}

TEST_F(VelocityTracking, StartingOverForgetsEverything) {
    moveAt(0, {0, 0});
    moveAt(1, {10, 0});
    moveAt(2, {40, 0});
    tracker.updateResult();
    // The starting point alone does not count as tracking, unlike two added movements.
    tracker.startTracking({40, 0});
    tracker.updateResult();
    EXPECT_EQ(tracker.getAverageVelocity(), Point(0, 0));
    EXPECT_FALSE(tracker.isTracking());
}
