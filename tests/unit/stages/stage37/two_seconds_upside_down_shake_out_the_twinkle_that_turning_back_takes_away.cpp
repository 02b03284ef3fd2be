/*
 * Turns the device upside down and back and watches the count of upside-down time that brings out
 * the twinkle. The stage works from a smoothed reading, so each turn takes effect some frames late
 * and the tests wait for the count to move instead of trusting the turn itself. Turning back
 * clears the count and removes an untouched twinkle; touching it, even in mid-fall, gives item 0.
 */
#include "game/persistence/inventory.h"
#include "stage37_test.h"

namespace {
// The smoothed reading takes about this long to come within or go beyond 30 degrees.
constexpr int kTurningFrames = 14;
}  // namespace

TEST_F(Stage37Test, TwoSecondsUpsideDownDropTheTwinkleToTheTopOfTheScreen) {
    turnUpsideDown();
    int count = 0;
    while (!stage->getTwinkle() && count < 300) {
        frames(1);
        ++count;
    }
    // Two seconds once the smoothed reading is within 30 degrees, which takes a few frames.
    EXPECT_GE(count, 121);
    EXPECT_LE(count, 140);
    TwinkleObject* twinkle = stage->getTwinkle();
    ASSERT_NE(twinkle, nullptr);
    EXPECT_EQ(twinkle->getParent(), stage);
    EXPECT_EQ(twinkle->getDelegate(), stage);
    EXPECT_EQ(twinkle->getPosition(), (engine::Point{84, 112}));
    // With the device upside down the twinkle falls towards larger y, from 112 to 288.
    frames(32);
    EXPECT_EQ(twinkle->getPosition(), kTwinkleRest);
    frames(120);
    EXPECT_EQ(stage->getTwinkle(), twinkle) << "it stays while the device stays upside down";
}

TEST_F(Stage37Test, TurnedBackBeforeTheTwinkleIsTouchedItVanishesAndTheCountStartsAgain) {
    shakeOutTheTwinkle();
    lieFlat();
    frames(kTurningFrames);
    EXPECT_EQ(stage->getTwinkle(), nullptr);
    EXPECT_EQ(stage->getUpsideDownTime(), 0);
    tap(kTwinkleRest.x, kTwinkleRest.y);
    EXPECT_EQ(countEvents("sound se_get_item"), 0);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
}

TEST_F(Stage37Test, TurnedBackJustBeforeTwoSecondsTheCountStartsAgain) {
    turnUpsideDown();
    ASSERT_TRUE(framesUntil([&] { return stage->getUpsideDownTime() > 1.9f; }, 200));
    lieFlat();
    ASSERT_TRUE(framesUntil([&] { return stage->getUpsideDownTime() == 0; }, 60));
    turnUpsideDown();
    ASSERT_TRUE(framesUntil([&] { return stage->getUpsideDownTime() > 0; }, 60));
    // The count is already one frame old here, so 118 more make 119, just short of two seconds,
    // and two more pass it. Had the earlier 1.9 s been kept, the twinkle would be out within about
    // six frames.
    frames(118);
    EXPECT_EQ(stage->getTwinkle(), nullptr);
    frames(2);
    EXPECT_NE(stage->getTwinkle(), nullptr);
}

TEST_F(Stage37Test, TouchingTheTwinkleWhileItStillFallsGivesItem0) {
    turnUpsideDown();
    ASSERT_TRUE(framesUntil([&] { return stage->getTwinkle() != nullptr; }, 200));
    frames(15);
    const engine::Point at = stage->getTwinkle()->getPosition();
    // Both bounds together show that the twinkle is caught between its start and its resting
    // place.
    ASSERT_GT(at.y, 112);
    ASSERT_LT(at.y, kTwinkleRest.y);
    tap(at.x, at.y);
    EXPECT_EQ(countEvents("sound se_get_item"), 1);
    EXPECT_EQ(stage->state, Stage37::kStateHoldingItem);
    EXPECT_EQ(stage->getTwinkle(), nullptr);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 0);
}
