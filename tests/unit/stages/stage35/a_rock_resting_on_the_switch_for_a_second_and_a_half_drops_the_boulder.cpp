#include "engine/scene/sprite.h"
#include "stage35_test.h"

TEST_F(Stage35Test, ARockCoveringTheSwitchForMoreThanOneAndAHalfSecondsDropsTheBoulder) {
    putRock(kOnTheSwitch);
    frames(1);
    EXPECT_EQ(countEvents("sound se_button"), 1);
    EXPECT_GT(stage->getHoldTime(), 0);
    // The hold passes 1.5000001 s in its 91st frame: ninety frames of 1/60 s add up to a hair
    // under 1.5 s in single precision.
    const int count = framesWhile([&] { return stage->state == Game::kStatePlaying; }, 300);
    EXPECT_EQ(count, 90);
    EXPECT_EQ(stage->state, Stage35::kStateBoulder);
    EXPECT_EQ(countEvents("sound se_button"), 1) << "one sound per cover";
}

// About 0.3 s of fall, then 1.25 s and 0.75 s.
TEST_F(Stage35Test, TheBoulderFallsShattersAndTheStageClearsAboutTwoPointThreeSecondsLater) {
    putRock(kOnTheSwitch);
    ASSERT_TRUE(framesUntil([&] { return stage->state == Stage35::kStateBoulder; }, 200));
    const engine::Point frozen = rock->getPosition();
    tilt(0.9, 0);
    const int count = framesWhile([&] { return stage->state == Stage35::kStateBoulder; }, 400);
    EXPECT_NEAR(count, 140, 4);
    EXPECT_EQ(stage->state, Game::kStateCleared);
    EXPECT_EQ(stage->getBoulder()->getPosition(), (engine::Point{160, 244}));
    EXPECT_EQ(stage->getBoulder()->getChildrenCount(), Stage35::kFragmentCount);
    EXPECT_EQ(rock->getPosition(), frozen) << "the world stands still under the boulder";
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    EXPECT_EQ(countEvents("sound se_rock"), 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(countEvents("stage 35 state 2 101"), 1);
}

// Against the left wall the rock's box reaches only to x 58 of the switch box's 62.
TEST_F(Stage35Test, ARockCoveringTheSwitchOnlyInPartNeverTriggers) {
    tilt(-0.3, 0);
    putRock({30, 118});
    frames(300);
    EXPECT_LT(rock->getPosition().x, 31);
    EXPECT_TRUE(rock->boundingBox().intersectsRect(stage->getSwitch()->boundingBox()));
    EXPECT_EQ(stage->getHoldTime(), 0);
    EXPECT_EQ(countEvents("sound se_button"), 0);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
}

// Rolling up across the switch at 100 points a second, the rock covers it for about a third of a
// second; tilted back down, it rolls across it again, faster, and comes to rest below it.
TEST_F(Stage35Test, ARockRollingOverTheSwitchStartsTheHoldAgainOnTheNextCover) {
    putRock({56, 60}, cpv(0, 100));
    ASSERT_TRUE(framesUntil([&] { return stage->getHoldTime() > 0; }, 120));
    ASSERT_TRUE(framesUntil([&] { return stage->getHoldTime() == 0; }, 120));
    EXPECT_EQ(countEvents("sound se_button"), 1);
    tilt(0, -0.05);
    ASSERT_TRUE(framesUntil([&] { return stage->getHoldTime() > 0; }, 600));
    EXPECT_EQ(countEvents("sound se_button"), 2);
    frames(600);
    EXPECT_EQ(stage->getHoldTime(), 0);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
}
