/*
 * Checks the ways out of the rules screen. A tap marks the rules as seen and goes to the title or
 * to the selected stage, as the static backToTitle says; the back key goes to the title and leaves
 * the mark alone. Neither may start a second scene change.
 */
#include <gtest/gtest.h>

#include "engine/data/user_default.h"
#include "game/scenes/rule_layer.h"
#include "game/scenes/scene_fade.h"
#include "game/scenes/title_scene.h"
#include "support/scene_flow_test.h"

namespace {

class HowToPlay : public SceneFlowTest {
  protected:
    RuleLayer* fadeInRules(bool backToTitle) {
        RuleScene::backToTitle = backToTitle;
        start(engine::create<engine::Scene>());
        replaceSceneWithFade(RuleScene::create());
        // One frame leaves the entry fade still running; tests that need a working screen call
        // finishFade themselves.
        frames(1);
        return screen<RuleLayer>();
    }
    static bool visited() {
        return engine::UserDefault::shared().getBoolForKey("RuleSceneVisited");
    }
};

TEST_F(HowToPlay, ATapDuringTheEntryFadeDoesNothing) {
    RuleLayer* rules = fadeInRules(true);
    // The layer claims the touch even though it ignores it: the result is true while the mode
    // stays 0.
    EXPECT_TRUE(rules->onTouchBegan(nullptr));
    EXPECT_EQ(rules->mode, 0);
    EXPECT_FALSE(visited());
}

TEST_F(HowToPlay, FromTheTitleATapReturnsThereAndMarksTheRulesSeen) {
    RuleLayer* rules = fadeInRules(true);
    finishFade();
    tap(160, 240);
    EXPECT_EQ(rules->mode, 2);
    EXPECT_TRUE(visited());
    finishFade();
    EXPECT_NE(running<TitleScene>(), nullptr);
}

TEST_F(HowToPlay, OnTheWayToAStageATapOpensThatStage) {
    // The stage to open travels through this static, so index 11 here becomes the new game's
    // current stage.
    StageSelectScene::lastStageSelect = 11;
    fadeInRules(false);
    finishFade();
    tap(10, 10);
    finishFade();
    GameScene* scene = running<GameScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGame()->getCurrentStage(), 11);
}

TEST_F(HowToPlay, TheBackKeyLeavesForTheTitleWithoutMarkingTheRulesSeen) {
    fadeInRules(false);
    finishFade();
    back();
    finishFade();
    EXPECT_NE(running<TitleScene>(), nullptr);
    EXPECT_FALSE(visited());
}

class HowToPlayLeavingOnce : public HowToPlay, public ::testing::WithParamInterface<bool> {};

// A second scene change in the same fade would build a second title.
TEST_P(HowToPlayLeavingOnce, ASecondBackPressOrABackAfterATapDoesNothing) {
    // True taps first and false presses back first; a back press follows in both cases.
    const bool tapFirst = GetParam();
    fadeInRules(true);
    finishFade();
    captureEvents();
    if (tapFirst) {
        tap(160, 240);
    } else {
        back();
    }
    back();
    finishFade();
    frames(30);
    // Capturing began after the entry fade, so the one scene line is the change to the title.
    EXPECT_EQ(logged("scene "), 1);
    EXPECT_NE(running<TitleScene>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BackTwiceOrATapThenBack, HowToPlayLeavingOnce,
                         ::testing::Values(false, true));

}  // namespace
