#include <algorithm>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/util/sound_names.h"
#include "stage20_test.h"

namespace {
constexpr int kFrames = 60;
}

TEST_F(Stage20Test, AShotThatRunsOutOfSpeedFadesOutAndComesBackToAFreshRow) {
    swipe(150, kTrackY, 8, 0, 12);
    lift();
    ASSERT_TRUE(framesUntilState(Stage20::kStateRetry, 20 * kFrames));
    // Held, so the rebuilt track cannot take the old one's place in memory.
    const engine::RefPtr<engine::Layer> oldTrack = stage->getWorldLayer();
    const int thrown = stage->getThrownBatch()->getChildrenCount();
    ASSERT_GT(thrown, 0);
    EXPECT_LT(visibleHeroes(), Stage20::kHeroCount);

    ASSERT_TRUE(framesUntilState(Stage20::kStateAim, 3 * kFrames));
    EXPECT_NE(stage->getWorldLayer(), oldTrack.get());
    EXPECT_EQ(oldTrack->getParent(), nullptr);
    EXPECT_EQ(stage->getHeroRow()->getChildrenCount(), Stage20::kHeroCount);
    EXPECT_EQ(visibleHeroes(), Stage20::kHeroCount);
    EXPECT_NE(stage->getSuperHero(), nullptr);
    EXPECT_FALSE(stage->getBeam()->isVisible());
    EXPECT_EQ(stage->getBeam()->getShootScale(), 0);
    EXPECT_EQ(stage->getKillCount(), 0);
    EXPECT_EQ(stage->getWorldLayer()->getPosition(), Stage20::kTrackOrigin);
    frames(1);
    EXPECT_EQ(stage->getRemainingCounter()->getValue(), Stage20::kHeroCount);
    // The heroes of the failed try left the batch when their flights ended.
    EXPECT_EQ(stage->getThrownBatch()->getChildrenCount(), 0);
}

TEST_F(Stage20Test, AShotJustShortOfPerfectStartsTheDuelButStallsAgainstTheSuperHero) {
    // The same swipe as the perfect one, a quarter of the pulse later.
    swipe(0, kTrackY, 26, 0, 12, 14);
    lift();
    ASSERT_EQ(stage->getKillTarget(), Stage20::kPerfectKillTarget - 1);
    ASSERT_LT(stage->getKillTarget(), Stage20::kPerfectKillTarget);
    ASSERT_TRUE(framesUntilState(Stage20::kStateBattle, 10 * kFrames));
    frames(1);
    EXPECT_EQ(countEvents("sound se_beam_boss loop"), 1);
    ASSERT_TRUE(framesUntilState(Stage20::kStateRetry, 10 * kFrames));
    EXPECT_NE(stage->getSuperHero(), nullptr);
    EXPECT_FALSE(loopPlays("se_beam_boss"));
    EXPECT_EQ(countEvents("sound se_hero_down"), 0);
}

// A thrown hero leaves the batch when his flight ends, so retry after retry the batch holds
// only the heroes still in the air and never grows.
TEST_F(Stage20Test, TheThrownBatchHoldsOnlyTheHeroesInFlightHoweverOftenTheShotIsRetried) {
    int mostInFlight = 0;
    for (int tries = 0; tries < 12; ++tries) {
        swipe(0, kTrackY, 26, 0, 12, 20);
        lift();
        for (int i = 0; i < 20 * kFrames && stage->state != Stage20::kStateRetry; ++i) {
            frames(1);
            mostInFlight = std::max(mostInFlight, stage->getThrownBatch()->getChildrenCount());
        }
        ASSERT_EQ(stage->state, Stage20::kStateRetry);
        ASSERT_TRUE(framesUntilState(Stage20::kStateAim, 3 * kFrames));
        EXPECT_EQ(stage->getThrownBatch()->getChildrenCount(), 0);
    }
    EXPECT_GT(mostInFlight, 0);
    EXPECT_LT(mostInFlight, 100);
}

TEST_F(Stage20Test, LeavingTheSceneStopsBothLoopsAndThePendingPowerSound) {
    perfectSwipe();
    ASSERT_TRUE(framesUntilState(Stage20::kStateBattle, 5 * kFrames));
    frames(2);
    ASSERT_TRUE(loopPlays("se_beam_boss"));
    stage->onExitTransitionDidStart();
    EXPECT_FALSE(loopPlays("se_beam_boss"));

    Stage20* another = play<Stage20>();
    touch(Phase::Began, 1, 100, kTrackY);
    frames(2);
    another->onExitTransitionDidStart();
    frames(20);
    EXPECT_EQ(countEvents("sound se_beam_power"), 0);
}

// The back key leaves the stage's own state alone, so a shot in flight when the exit fade begins
// still reaches the duel during the fade and starts its loop after the fade stopped the loops.
TEST_F(Stage20Test, ADuelThatBeginsDuringTheExitFadeLeavesNoBossLoopBehind) {
    perfectSwipe();
    ASSERT_TRUE(framesUntilState(Stage20::kStateCruise, 2 * kFrames));
    stage->onExitTransitionDidStart();
    ASSERT_TRUE(framesUntilState(Stage20::kStateBattle, 5 * kFrames));
    frames(2);
    ASSERT_TRUE(loopPlays("se_beam_boss"));
    stage->onExit();
    EXPECT_FALSE(loopPlays("se_beam_boss"));
    EXPECT_FALSE(stage->isLoopSoundPlaying(se_beam_boss));
}
