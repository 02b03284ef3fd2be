/*
 * Checks which scene follows a clear: the next stage, the stage select or the ending, depending on
 * the stored progress, the time attack flag and the ending flag. The tests set the flags first and
 * then call clearStage, which plays the whole path up to the end of the fade.
 */
#include <gtest/gtest.h>

#include "game/scenes/ending_scene.h"
#include "support/scene_flow_test.h"

namespace {

class NextScene : public SceneFlowTest {
  protected:
    // Clears stage index `stage` with `progress` stored before, and lets the next scene arrive.
    void clearStage(int stage, int progress) {
        save().setIntegerForKey("BoardStageProgress", progress);
        openStage(stage);
        frames(1);
        clearRunningStage();
        frames(2);
        finishFade();
    }
};

TEST_F(NextScene, AFirstClearRunsOnToTheNextStage) {
    // Progress is the number of stages cleared, so 6 makes index 6 a first clear and raises the
    // value to 7.
    clearStage(6, 6);
    GameScene* scene = running<GameScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGame()->getCurrentStage(), 7);
    EXPECT_EQ(StageSelectScene::lastStageSelect, 7);
    EXPECT_EQ(save().getIntegerForKey("BoardStageProgress"), 7);
}

TEST_F(NextScene, AReplayReturnsToTheStageSelect) {
    clearStage(2, 10);
    EXPECT_NE(running<StageSelectScene>(), nullptr);
    EXPECT_EQ(save().getIntegerForKey("BoardStageProgress"), 10);
}

TEST_F(NextScene, EveryStageOfATimeAttackRunsOn) {
    GameScene::isTimeAttacking = true;
    // With progress 40 this would be a replay that returns to the select, but the time attack
    // takes precedence.
    clearStage(2, 40);
    GameScene* scene = running<GameScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGame()->getCurrentStage(), 3);
}

TEST_F(NextScene, TheLastStageOpensTheEndingOnce) {
    clearStage(39, 39);
    EXPECT_NE(running<EndingScene>(), nullptr);
    EXPECT_TRUE(save().getBoolForKey("ending40"));
    engine::Director::shared().reset();
    // The save outlives the reset, so the ending flag is already set this time, and progress 40
    // makes it a replay.
    clearStage(39, 40);
    EXPECT_NE(running<StageSelectScene>(), nullptr);
}

TEST_F(NextScene, ATimeAttackEndsInTheEndingOrTheSelectAfterItsClearTime) {
    save().setBoolForKey("ending40", true);
    GameScene::isTimeAttacking = true;
    GameScene::timeAttackTime = 321.5;
    captureEvents();
    clearStage(39, 40);
    EXPECT_NE(running<StageSelectScene>(), nullptr);
    // The stage's own frames of play are added to the run's total.
    const long long best = save().getLongLongForKey("BoardTimeAttack000");
    // The time is stored in hundredths: 321.5 * 100 = 32150. The upper bound allows less than 10
    // more for the frames played.
    EXPECT_GE(best, 32150);
    EXPECT_LT(best, 32160);
    EXPECT_EQ(logged("save BoardTimeAttack000 " + std::to_string(best)), 1);
}

}  // namespace
