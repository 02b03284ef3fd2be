/*
 * Taps the hero of the third stage at different speeds and follows his strength, which starts at
 * 32, loses a point per tap and recovers when he is left alone. Quick taps bring him down, while
 * slow ones never get ahead of the recovery. The counter above his head must show the same number
 * and stay centred as its digits change.
 */
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage03/stage03.h"
#include "game/ui/number_counter.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;

class TheStrongHeroOfStage3 : public StagePlayTest {
  protected:
    // One touch on the hero and the frame it lands in.
    void hit() { tap(160, 220); }
};

TEST_F(TheStrongHeroOfStage3, FallsAfterThirtyTwoQuickTaps) {
    Stage3* stage = play<Stage3>();
    frames(1);
    EXPECT_EQ(stage->getCounter()->getValue(), 32);
    for (int i = 0; i < 31; ++i) hit();
    EXPECT_EQ(stage->getStrength(), 1);
    EXPECT_EQ(stage->getCounter()->getValue(), 1);
    hit();
    EXPECT_EQ(stage->getStrength(), 0);
    EXPECT_EQ(countEvents("sound se_attack"), 32);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(stage->getHero()->getTextureRect(), Hero::kFallenRect);
    // A fallen hero takes no more hits, so the attack sound stays at 32.
    hit();
    EXPECT_EQ(countEvents("sound se_attack"), 32);

    ASSERT_TRUE(framesUntilCleared(stage, 70));
    EXPECT_FALSE(stage->getHero()->isVisible());
    EXPECT_EQ(stage->getHero()->getOpacity(), 128);
}

TEST_F(TheStrongHeroOfStage3, WinsAPointBack32FramesAfterATapThenOneEvery20) {
    Stage3* stage = play<Stage3>();
    for (int i = 0; i < 5; ++i) hit();
    ASSERT_EQ(stage->getStrength(), 27);
    // The last tap landed two frames ago.
    frames(29);
    EXPECT_EQ(stage->getStrength(), 27);
    // 2 + 29 + 1 = 32 frames since the last tap, which brings the first point back; the next is
    // due at frame 52.
    frames(1);
    EXPECT_EQ(stage->getStrength(), 28);
    frames(19);
    EXPECT_EQ(stage->getStrength(), 28);
    frames(1);
    EXPECT_EQ(stage->getStrength(), 29);
    frames(20 * 3);
    EXPECT_EQ(stage->getStrength(), 32);
    frames(20 * 5);
    EXPECT_EQ(stage->getStrength(), 32);
    EXPECT_EQ(stage->getCounter()->getValue(), 32);
}

TEST_F(TheStrongHeroOfStage3, TappedOnceEvery40FramesNeverFalls) {
    Stage3* stage = play<Stage3>();
    for (int i = 0; i < 100; ++i) {
        hit();
        // With the two frames of the tap this makes 40: enough for the point regained at 32, too
        // few for another at 52.
        frames(38);
        EXPECT_GE(stage->getStrength(), 31);
        EXPECT_LE(stage->getCounter()->getValue(), 32);
    }
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    EXPECT_EQ(stage->phase, Stage3::kPhaseFighting);
}

TEST_F(TheStrongHeroOfStage3, WearsHisStrengthCentredAboveHisHead) {
    Stage3* stage = play<Stage3>();
    frames(1);
    NumberCounter* counter = stage->getCounter();
    ASSERT_EQ(counter->getParent(), stage->getHero());
    // 28 is half the hero's width and 18 half that of two digits; with one digit left the second
    // term drops to 9.
    EXPECT_EQ(counter->getPosition(), engine::Point(28 + 18, 64 + 20));
    for (int i = 0; i < 23; ++i) hit();
    EXPECT_EQ(counter->getValue(), 9);
    EXPECT_EQ(counter->getPosition(), engine::Point(28 + 9, 64 + 20));
}
