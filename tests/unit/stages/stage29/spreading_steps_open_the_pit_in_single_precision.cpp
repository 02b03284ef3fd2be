/*
 * Opens the pit by spreading steps and checks its scale, the sound limit and the hero's fall. Most
 * tests hand pinches straight to the stage, which lets them send many steps within one frame; the
 * last sends two fingers through the touch system instead. Each opening step adds to the pit's
 * scale, and the step that finds it full starts the fall, after which pinches no longer count.
 */
#include "engine/input/gestures/pinch_gesture_recognizer.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage29/stage29.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;
using Phase = engine::TouchDispatcher::Phase;

namespace {
void step(Stage29* stage, int type, int count = 1) {
    for (int i = 0; i < count; ++i) {
        // The pointer holds the pinch for the length of the call and frees it at the end of each
        // round. No frame runs between steps, so no game time passes.
        engine::RefPtr<engine::Pinch> pinch = engine::create<engine::Pinch>(type);
        stage->didPinch(pinch);
    }
}
}  // namespace

class ThePitOfStage29 : public StagePlayTest {
  protected:
    void SetUp() override {
        StagePlayTest::SetUp();
        stage = play<Stage29>();
    }
    Stage29* stage = nullptr;
};

TEST_F(ThePitOfStage29, FiftyStepsLeaveItAHairShortAndTheFiftyFirstOpensIt) {
    EXPECT_EQ(stage->getPit()->getScale(), 0);
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(160, 208));
    step(stage, engine::kPinchTypeOpen, 50);
    // Fifty steps of about 0.02 added up in float end a hair below 1. The comparison is exact, so
    // a change in how the steps are summed shows up here.
    EXPECT_EQ(stage->getPit()->getScale(), 0.9999996f);
    EXPECT_LT(stage->getPit()->getScale(), 1);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    step(stage, engine::kPinchTypeOpen);
    EXPECT_EQ(stage->state, Stage29::kStateFalling);
    // The scale ends at exactly 1 and not at 1.02, as the last step is cut off at the full size.
    EXPECT_EQ(stage->getPit()->getScale(), 1);
}

TEST_F(ThePitOfStage29, IgnoresFingersComingTogether) {
    step(stage, engine::kPinchTypeClose, 100);
    // Type 0 is neither opening nor closing and must be ignored too.
    step(stage, 0, 10);
    frames(1);
    EXPECT_EQ(stage->getPit()->getScale(), 0);
    EXPECT_EQ(countEvents("sound se_pinch"), 0);
}

TEST_F(ThePitOfStage29, SoundsOncePerHalfSecondHoweverFastTheStepsCome) {
    step(stage, engine::kPinchTypeOpen, 20);
    EXPECT_EQ(countEvents("sound se_pinch"), 1);
    // 29 frames are just short of half a second, so the next step stays silent; two more pass it.
    // The 26 steps sent in this test leave the pit well short of open.
    frames(29);
    step(stage, engine::kPinchTypeOpen);
    EXPECT_EQ(countEvents("sound se_pinch"), 1);
    frames(2);
    step(stage, engine::kPinchTypeOpen, 5);
    EXPECT_EQ(countEvents("sound se_pinch"), 2);
    EXPECT_NEAR(stage->getSoundCooldown(), Stage29::kPinchSoundInterval, 1e-6);
}

TEST_F(ThePitOfStage29, IgnoresPinchesOnceOpenAndDropsTheHeroBehindTheFloor) {
    step(stage, engine::kPinchTypeOpen, 51);
    ASSERT_EQ(stage->state, Stage29::kStateFalling);
    // By now the half second of silence has run out, so if the sixty steps below make no sound, it
    // is because the pit is open.
    frames(40);
    step(stage, engine::kPinchTypeOpen, 60);
    EXPECT_EQ(stage->getPit()->getScale(), 1);
    EXPECT_EQ(countEvents("sound se_pinch"), 1);
    Hero* hero = stage->getHero();
    // Drawn between the two backgrounds, the hero passes in front of the upper one and vanishes
    // behind the lower one.
    EXPECT_GT(hero->getZOrder(), stage->getUpperBackground()->getZOrder());
    EXPECT_LT(hero->getZOrder(), stage->getLowerBackground()->getZOrder());
    ASSERT_TRUE(framesUntilCleared(stage, 60));
    EXPECT_EQ(hero->getPosition(), engine::Point(160, 208 - 256));
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
}

TEST_F(ThePitOfStage29, TwoRealFingersSpreadingForASecondOpenIt) {
    touch(Phase::Began, 0, 140, 240);
    touch(Phase::Began, 1, 180, 240);
    frames(1);
    for (int i = 1; i <= 60; ++i) {
        // The gap grows by 4 points a frame, from 40 to 280, with the middle staying at 160.
        touch(Phase::Moved, 0, 140.0f - 2 * i, 240);
        touch(Phase::Moved, 1, 180.0f + 2 * i, 240);
        frames(1);
    }
    touch(Phase::Ended, 0, 20, 240);
    touch(Phase::Ended, 1, 300, 240);
    frames(1);
    EXPECT_EQ(stage->state, Stage29::kStateFalling);
    EXPECT_EQ(countEvents("stage 29 state 1 2"), 1);
}
