/*
 * Throws the knife straight up and follows its speed through one flight: steady for six seconds,
 * then braked until the stage returns to play. Frames stand for time at 60 a second, so six
 * seconds are 360 frames. Some tests overwrite the velocity in mid-flight to reach a slow knife
 * without waiting for the brake.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/effects/blade.h"
#include "stage16_support.h"

namespace {
// A throw straight up from the knife's place: it bounces between the top and bottom walls,
// clear of the hero.
class Stage16Flight : public Stage16Test {
  protected:
    // The swipe covers 20 points a frame, or 1200 a second. The throw follows after a short delay,
    // hence the wait of up to ten frames for the state to change.
    void throwUp() {
        drag(64, 100, 64, 200, 5);
        ASSERT_GE(framesUntilStateChanges(10), 0);
        ASSERT_EQ(stage->state, Stage16::kStateFlying);
    }
};
}  // namespace

TEST_F(Stage16Flight, ForSixSecondsTheKnifeKeepsItsSpeed) {
    throwUp();
    frames(2);
    const double speed = cpvlength(knife()->getVelocity());
    ASSERT_GT(speed, 36);
    // These frames bring the count to 332, short of 360, so no braking may show. The one per cent
    // allows for what the bounces change.
    frames(330);
    EXPECT_EQ(stage->state, Stage16::kStateFlying);
    EXPECT_NEAR(cpvlength(knife()->getVelocity()), speed, speed * 0.01);
}

TEST_F(Stage16Flight, AfterSixSecondsItIsBrakedUntilItStops) {
    throwUp();
    frames(2);
    const double thrown = cpvlength(knife()->getVelocity());
    frames(540);
    ASSERT_EQ(stage->state, Stage16::kStateFlying);
    EXPECT_LT(cpvlength(knife()->getVelocity()), thrown / 2) << "three seconds of braking";
    // Up to a minute is allowed for the rest of the braking. Afterwards limit, delay and trail
    // must be back at their values from before a throw.
    const int more = framesUntilStateChanges(60 * 60);
    ASSERT_GT(more, 0);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    EXPECT_EQ(cpvlength(knife()->getVelocity()), 0);
    EXPECT_EQ(knife()->getVelocityLimit(), 0);
    EXPECT_EQ(stage->getThrowDelay(), -1);
    EXPECT_EQ(stage->getTrail(), nullptr);
}

TEST_F(Stage16Flight, ASlowKnifeStopsOnTheFrameAfterSixSeconds) {
    throwUp();
    frames(361);
    ASSERT_EQ(stage->state, Stage16::kStateFlying);
    // Frame 361 is already past six seconds, yet the knife flies on until its speed is low. The
    // next test sets the same speed of 30 early and expects no stop.
    knife()->setVelocity(cpv(0, 30));
    frames(1);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
}

TEST_F(Stage16Flight, ASlowKnifeBeforeSixSecondsFliesOn) {
    throwUp();
    frames(60);
    knife()->setVelocity(cpv(0, 30));
    frames(60);
    EXPECT_EQ(stage->state, Stage16::kStateFlying);
}

TEST_F(Stage16Flight, ADrainedTrailIsNotShownAgainDuringThatFlight) {
    throwUp();
    frames(2);
    knife()->setVelocity(cpv(0, 1));  // too slow to feed the trail
    Blade* trail = stage->getTrail();
    ASSERT_NE(trail, nullptr);
    frames(60);
    EXPECT_EQ(trail->getParent(), nullptr);
    EXPECT_EQ(stage->getTrail(), trail) << "still fed until the knife stops";
    // Speed alone must not bring the trail back: once it has drained and left its parent, it stays
    // off for the rest of this flight.
    knife()->setVelocity(cpv(0, 600));
    frames(30);
    EXPECT_EQ(trail->getParent(), nullptr);
}

TEST_F(Stage16Flight, LeavingTheStageDuringAFlightLeavesNothingBehind) {
    throwUp();
    frames(30);
    ASSERT_NE(stage->getTrail(), nullptr);
    engine::Director::shared().replaceScene(engine::create<engine::Scene>());
    frames(2);
}
