/*
 * Covers the shots that are not perfect, the drags that never fire, and the ball's sound and pulse
 * while a finger rests. Speed, angle and timing of swipe() decide the outcome. A shot goes off
 * while the finger is still down, so its state and kill target are read before lift().
 */
#include "stage20_test.h"

namespace {
constexpr int kFrames = 60;
}

TEST_F(Stage20Test, ASlowShotGetsOneToTenAndKeepsItsSpeed) {
    // Two points a frame make 120 points a second, which stays below the 160 checked further down.
    swipe(190, kTrackY, 2, 0, 20);
    ASSERT_EQ(stage->state, Stage20::kStateCruise);
    EXPECT_GE(stage->getKillTarget(), 1);
    EXPECT_LE(stage->getKillTarget(), 10);
    EXPECT_LT(stage->getVelocity().x, 160);
    lift();
    ASSERT_TRUE(framesUntilState(Stage20::kStateSlowdown, 10 * kFrames));
    EXPECT_LE(stage->getKillCount(), 10);
}

TEST_F(Stage20Test, AShotMoreThan45DegreesOffDriftsOffTheTrackAndStopsSweeping) {
    // Four across and eight up is a slope of about 63 degrees.
    swipe(190, 160, 4, 8, 12);
    ASSERT_EQ(stage->state, Stage20::kStateCruise);
    EXPECT_LE(stage->getKillTarget(), 10);
    EXPECT_GT(stage->getVelocity().y, 0);
    lift();
    ASSERT_TRUE(framesUntilState(Stage20::kStateRetry, 10 * kFrames));
    EXPECT_LE(stage->getKillCount(), 10);
    // The beam's centre is higher than its radius, so even its lower edge has left the line y = 0.
    EXPECT_GT(stage->getBeam()->getPositionY(), stage->getBeam()->getBeamRadius());
}

TEST_F(Stage20Test, ALevelShotAtTheBottomOfThePulseIsRaisedToItsTargetButFallsShort) {
    // A hold of 34 frames instead of the usual 4 fires half a second later than the perfect swipe,
    // when the ball is small.
    swipe(0, kTrackY, 26, 0, 12, 34);
    ASSERT_EQ(stage->state, Stage20::kStateCruise);
    EXPECT_LT(stage->getBeam()->getShootScale(), 0.75f);
    EXPECT_GT(stage->getKillTarget(), 10);
    EXPECT_LT(stage->getKillTarget(), Stage20::kPerfectKillTarget);
    // Exact equality shows that the speed was lifted to the floor of ten times the target.
    EXPECT_EQ(stage->getVelocity().x, 10.0f * stage->getKillTarget());
    lift();
    ASSERT_TRUE(framesUntilState(Stage20::kStateRetry, 15 * kFrames));
    EXPECT_NE(stage->getSuperHero(), nullptr);
}

TEST_F(Stage20Test, AShotWithinTwoDegreesOfLevelFliesExactlyAlongTheTrack) {
    // 0.8 up for 26 across is about 1.8 degrees, and the vertical part is dropped entirely.
    swipe(0, kTrackY, 26, 0.8f, 12);
    ASSERT_EQ(stage->state, Stage20::kStateCruise);
    EXPECT_EQ(stage->getVelocity().y, 0);
}

TEST_F(Stage20Test, TapsLeftwardDragsAndDragsShortOfTheFirstHeroNeverFire) {
    tap(250, kTrackY);
    swipe(300, kTrackY, -20, 0, 10);
    lift();
    // Ends at x = 20 + 150 = 170, before the first hero.
    swipe(20, kTrackY, 15, 0, 10);
    EXPECT_EQ(stage->state, Stage20::kStateAim);
    lift();
    EXPECT_EQ(countEvents("sound se_beam_shoot"), 0);
    EXPECT_FALSE(stage->getBeam()->isVisible());
}

TEST_F(Stage20Test, ThePowerSoundStartsAfterAHoldOfFifteenHundredthsAndStopsOnLifting) {
    touch(Phase::Began, 0, 100, kTrackY);
    frames(1);
    EXPECT_TRUE(stage->getBeam()->isVisible());
    EXPECT_EQ(countEvents("sound se_beam_soul"), 1);
    // Nine frames are 0.15 s, the threshold itself, and two more take it past.
    frames(8);
    EXPECT_EQ(countEvents("sound se_beam_power"), 0);
    frames(2);
    EXPECT_EQ(countEvents("sound se_beam_power loop"), 1);
    EXPECT_TRUE(loopPlays("se_beam_power"));
    frames(kFrames);
    EXPECT_EQ(countEvents("sound se_beam_power loop"), 1);
    touch(Phase::Ended, 0, 100, kTrackY);
    frames(1);
    EXPECT_FALSE(stage->getBeam()->isVisible());
    EXPECT_FALSE(loopPlays("se_beam_power"));
}

TEST_F(Stage20Test, TheBallPulsesBetweenSevenTenthsAndFullSizePeakingAQuarterSecondAfterItAppears) {
    touch(Phase::Began, 0, 100, kTrackY);
    frames(1);
    float largest = 0;
    int peakFrame = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
        // Read before the frame advances, so frame 1 is the ball's first. The peak is expected
        // near frame 15.
        const float scale = stage->getBeam()->getScale();
        EXPECT_GE(scale, 0.7f - 1e-4f);
        EXPECT_LE(scale, 1.0f + 1e-4f);
        if (scale > largest) {
            largest = scale;
            peakFrame = frame;
        }
        frames(1);
    }
    EXPECT_NEAR(peakFrame, kFrames / 4, 1);
}
