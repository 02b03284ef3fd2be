/*
 * Drops the hero of stage 27 near the pit and checks which way he falls. A first tap catches him,
 * a second lets him go where the crane stands, and the stage then goes either into the pit and on
 * to the clear, or to the ground and back to play.
 */
#include "stage27_test.h"

namespace {
constexpr int kFrames = 60;
}

TEST_F(Stage27Test, ADropSixteenPointsFromThePitCentreSendsTheHeroIntoIt) {
    catchHero(0);
    // The last distance that still counts as the pit, tried on its right side; the next test tries
    // 17 on the left.
    tapWithCraneAt(stage->getPit()->getPositionX() + 16);
    ASSERT_TRUE(framesUntil([this] { return stage->state == Stage27::kStateFalling; }, kFrames));
    EXPECT_EQ(stage->phase, Stage27::kFallIntoPit);
    EXPECT_EQ(hero->getZOrder(), -2);
    ASSERT_TRUE(framesUntilCleared(stage, 3 * kFrames));
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    EXPECT_LT(hero->getPositionY(), stage->getPit()->getPositionY());
    EXPECT_FALSE(stage->getShadow()->isVisible());
}

TEST_F(Stage27Test, ADropSeventeenPointsFromThePitLandsTheHeroBesideIt) {
    catchHero(0);
    const float dropX = stage->getPit()->getPositionX() - 17;
    tapWithCraneAt(dropX);
    ASSERT_TRUE(framesUntil([this] { return stage->state == Stage27::kStateFalling; }, kFrames));
    EXPECT_EQ(stage->phase, Stage27::kFallToGround);
    ASSERT_TRUE(framesUntil([this] { return stage->state == Stage27::kStateOnGround; }, kFrames));
    EXPECT_EQ(hero->getPosition(), engine::Point(dropX, Stage27::kGroundY));
    EXPECT_EQ(hero->getRotation(), 0);
    ASSERT_TRUE(framesUntilSweeping());
    EXPECT_EQ(catcher->getClaw()->getTextureRect(), UFOCatcher::kClawClosedRect);
    // Ten more seconds show that a hero lying this close is not drawn in later.
    frames(10 * kFrames);
    EXPECT_EQ(stage->state, Stage27::kStateOnGround);
    EXPECT_EQ(countEvents("sound se_fall"), 0);
    EXPECT_TRUE(stage->getShadow()->isVisible());
    EXPECT_EQ(stage->getShadow()->getPositionX(), dropX);
}

TEST_F(Stage27Test, AHeroWhoLandedOnHisSideIsPickedUpAndCarriedTheSameWay) {
    hero->setRotation(90);
    catchHero(0);
    EXPECT_EQ(catcher->getHeld(), hero);
    tapWithCraneAt(stage->getPit()->getPositionX());
    ASSERT_TRUE(framesUntilCleared(stage, 4 * kFrames));
}
