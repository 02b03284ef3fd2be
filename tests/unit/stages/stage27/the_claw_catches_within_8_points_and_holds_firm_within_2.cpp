/*
 * Closes the claw of stage 27 at set distances from the hero and checks whether it catches him and
 * how firmly. Up to 8 points away he is caught, and within 2 the grip is firm and he hangs
 * upright; farther out he hangs tilted.
 */
#include <cmath>

#include "stage27_test.h"

namespace {
constexpr int kFrames = 60;
}

TEST_F(Stage27Test, AClawThatClosesNinePointsAwayCatchesNothingAndTheCraneSweepsOnTheSameWay) {
    const float speed = catcher->getSpeed();
    const engine::Point standing = hero->getPosition();
    tapWithCraneAt(standing.x + 9);
    EXPECT_EQ(catcher->state, UFOCatcher::kStateCatch);
    ASSERT_TRUE(framesUntilSweeping());
    EXPECT_EQ(stage->state, Stage27::kStateOnGround);
    EXPECT_EQ(catcher->getHeld(), nullptr);
    EXPECT_EQ(hero->getPosition(), standing);
    EXPECT_EQ(catcher->getPositionX(), standing.x + 9);
    // The speed is compared whole, so a crane that turned round would fail too.
    EXPECT_EQ(catcher->getSpeed(), speed);
    EXPECT_EQ(catcher->getClaw()->getTextureRect(), UFOCatcher::kClawClosedRect);
}

TEST_F(Stage27Test, AClawEightPointsAwayCatchesTheHeroAndLiftsHimOutOfHisShadow) {
    tapWithCraneAt(hero->getPositionX() - 8);
    ASSERT_TRUE(framesUntil([this] { return stage->state == Stage27::kStateInClaw; }, 3 * kFrames));
    EXPECT_EQ(catcher->getHeld(), hero);
    frames(kFrames);
    EXPECT_GT(hero->getPositionY(), Stage27::kGroundY);
    EXPECT_EQ(hero->getPositionX(), catcher->getPositionX());
    ASSERT_TRUE(framesUntilSweeping());
    // Eight points is outside the firm range, so he may no longer be held when the sweep begins;
    // the shadow is checked only if he is.
    if (catcher->getHeld()) {
        EXPECT_EQ(stage->getShadow()->getOpacity(), 0);
    }
}

TEST_F(Stage27Test, AClawWithinTwoPointsHoldsFirmAndCarriesTheHeroUpright) {
    catchHero(2);
    EXPECT_EQ(catcher->getGrip(), UFOCatcher::kGripFirm);
    EXPECT_EQ(hero->getRotation(), 0);
    for (int i = 0; i < 10 * kFrames; ++i) {
        frames(1);
        ASSERT_EQ(catcher->getHeld(), hero);
        ASSERT_EQ(hero->getPosition(), catcher->getPosition());
    }
    EXPECT_EQ(stage->state, Stage27::kStateInClaw);
}

TEST_F(Stage27Test, ALooseGripTiltsTheHeroByTwentyToFortyFiveDegrees) {
    tapWithCraneAt(hero->getPositionX() + 5);
    // The grip is taken as the claw closes; the tilt takes 0.05 s.
    ASSERT_TRUE(framesUntil([this] { return catcher->phase == 5; }, 4 * kFrames));
    // 0.05 s is 3 frames, and the fourth is to spare.
    frames(4);
    EXPECT_NE(catcher->getGrip(), UFOCatcher::kGripFirm);
    // He may tilt to either side, so only the size of the angle counts.
    EXPECT_GE(std::fabs(hero->getRotation()), 20);
    EXPECT_LE(std::fabs(hero->getRotation()), 45);
    EXPECT_EQ(hero->getPosition(), catcher->getPosition());
}

TEST_F(Stage27Test, TapsWhileTheClawMovesOrTheHeroFallsDoNothing) {
    tapWithCraneAt(hero->getPositionX() + 20);
    for (int i = 0; i < 6; ++i) {
        frames(15);
        tap(160, 240);
        EXPECT_EQ(catcher->state, UFOCatcher::kStateCatch);
    }
    ASSERT_TRUE(framesUntilSweeping());
    // One catch makes two claw sounds; the six taps during it add none.
    EXPECT_EQ(countEvents("sound se_ufo_catch"), 2);

    catchHero(0);
    tapWithCraneAt(160);
    ASSERT_TRUE(framesUntil([this] { return stage->state == Stage27::kStateFalling; }, kFrames));
    const int clawSounds = countEvents("sound se_ufo_catch");
    // There is no frames call here: the taps themselves carry the fall forward.
    while (stage->state == Stage27::kStateFalling) {
        tap(160, 240);
        EXPECT_NE(catcher->state, UFOCatcher::kStateCatch);
    }
    EXPECT_EQ(countEvents("sound se_ufo_catch"), clawSounds + 1);
}
