/*
 * Follows a perfect shot from the swipe through the sweep and the duel to the throw of the super
 * hero. perfectSwipe() fires it, and the tests then step frames until the state they want, with a
 * limit so that a stuck stage fails instead of hanging.
 */
#include "stage20_test.h"

namespace {
// Frames in one second, so limits read as seconds.
constexpr int kFrames = 60;
}

TEST_F(Stage20Test, APerfectShotSweepsTheRowDuelsThreeSecondsAndThrowsTheSuperHero) {
    perfectSwipe();
    ASSERT_EQ(stage->state, Stage20::kStateCruise);
    EXPECT_GE(stage->getKillTarget(), Stage20::kPerfectKillTarget);
    EXPECT_EQ(stage->getVelocity().y, 0);
    // Speed has a floor of ten times the kill target.
    EXPECT_GE(stage->getVelocity().x, 10.0f * stage->getKillTarget());
    EXPECT_EQ(countEvents("sound se_beam_shoot"), 1);

    ASSERT_TRUE(framesUntilState(Stage20::kStateBattle, 5 * kFrames));
    // The beam reaches the super hero only along an unbroken sweep.
    EXPECT_EQ(stage->getKillCount(), Stage20::kHeroCount - 1);
    EXPECT_EQ(visibleHeroes(), 1);
    frames(1);
    EXPECT_EQ(stage->getRemainingCounter()->getValue(), 1);
    EXPECT_EQ(countEvents("sound se_beam_boss loop"), 1);

    stage20::SuperHero* superHero = stage->getSuperHero();
    ASSERT_NE(superHero, nullptr);
    const float beamFront = stage->getBeam()->getPositionX() + stage->getBeam()->getBeamRadius();
    EXPECT_NEAR(beamFront, superHero->getPositionX(), 0.01f);
    EXPECT_TRUE(superHero->hasAdditionalTransform());
    // Stops about ten frames before the three seconds are up, when the super hero must still be
    // standing.
    frames(3 * kFrames - 10);
    EXPECT_EQ(stage->getSuperHero(), superHero);
    EXPECT_EQ(countEvents("sound se_hero_down"), 0);

    ASSERT_TRUE(framesUntilState(Stage20::kStateCleared, 2 * kFrames));
    EXPECT_EQ(stage->getSuperHero(), nullptr);
    // The stage has dropped its pointer, but the node lives on in the thrown batch, so the pointer
    // saved earlier can still be used.
    EXPECT_EQ(superHero->getParent(), stage->getThrownBatch());
    EXPECT_EQ(stage->getKillCount(), Stage20::kHeroCount);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    frames(1);
    EXPECT_EQ(stage->getRemainingCounter()->getValue(), 0);
}

TEST_F(Stage20Test, TheDuelEndsAndTheClearFollowsTheThrowAfterHalfASecond) {
    perfectSwipe();
    ASSERT_TRUE(framesUntilState(Stage20::kStateBattle, 5 * kFrames));
    int duelFrames = 0;
    while (stage->getSuperHero() && duelFrames < 5 * kFrames) {
        frames(1);
        ++duelFrames;
    }
    EXPECT_NEAR(duelFrames, 3 * kFrames, 2);
    int throwFrames = 0;
    while (stage->state != Stage20::kStateCleared && throwFrames < kFrames) {
        frames(1);
        ++throwFrames;
    }
    // 0.46875 s is 28.125 frames, so 27 to 30 pass.
    EXPECT_NEAR(throwFrames, 0.46875f * kFrames, 2);
    EXPECT_EQ(countEvents("sound se_beam_boss loop"), 1);
}

TEST_F(Stage20Test, SweptHeroesFlyOffAtMostOncePerFourHundredthsOfASecond) {
    perfectSwipe();
    captureEvents();
    frames(kFrames);
    // One frame is 1/60 s, so the 0.04 s spacing lets one hero go every third frame.
    const int thrown = countEvents("sound se_attack");
    EXPECT_EQ(thrown, kFrames / 3);
    // Twenty throws mean the kill count must exceed 100: far more heroes are counted as swept than
    // are heard flying off.
    EXPECT_GT(stage->getKillCount(), 5 * thrown);
}
