/*
 * Taps the buttons of the stage select and follows the fade to the scene that opens. The choice is
 * handed on through shared state: lastStageSelect, isTimeAttacking and the instance mode of the
 * Inventory. A stage leads to the RuleScene until RuleSceneVisited is set, while a time attack
 * goes straight to the GameScene.
 */
#include <gtest/gtest.h>

#include "engine/data/user_default.h"
#include "game/scenes/title_scene.h"
#include "unit/scenes/stage_select_screen.h"

namespace {

using StageChoice = StageSelectTest;

TEST_F(StageChoice, TheFirstStageEverChosenShowsTheRulesFirst) {
    openSelect(3);
    // Stands for a flag left over from an earlier run. Choosing an ordinary stage has to clear it,
    // or the stage would count as part of a time attack.
    GameScene::isTimeAttacking = true;
    tap(stageCentre(2).x, stageCentre(2).y);
    finishFade();
    EXPECT_NE(running<RuleScene>(), nullptr);
    EXPECT_FALSE(RuleScene::backToTitle);
    EXPECT_EQ(StageSelectScene::lastStageSelect, 2);
    EXPECT_FALSE(GameScene::isTimeAttacking);
    EXPECT_FALSE(Inventory::sharedInstance()->isInstanceMode());
}

TEST_F(StageChoice, OnceTheRulesWereSeenAStageOpensDirectly) {
    engine::UserDefault::shared().setBoolForKey("RuleSceneVisited", true);
    openSelect(3);
    tap(stageCentre(3).x, stageCentre(3).y);
    finishFade();
    GameScene* scene = running<GameScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGame()->getCurrentStage(), 3);
}

TEST_F(StageChoice, TheTimeAttackButtonStartsARunAtStageOneWithoutTheRules) {
    // The committed item and the stale stage and time below must not leak into the run: slot 0
    // reads -1 in instance mode, and the stage goes back to index 0.
    Inventory::sharedInstance()->addItem(5);
    Inventory::sharedInstance()->commit();
    StageSelectScene::lastStageSelect = 30;
    GameScene::timeAttackTime = 99;
    StageSelectLayer* select = openSelect(40);
    captureEvents();
    tap(160, 28);
    EXPECT_EQ(select->mode, 2);
    EXPECT_TRUE(GameScene::isTimeAttacking);
    EXPECT_EQ(StageSelectScene::lastStageSelect, 0);
    EXPECT_TRUE(Inventory::sharedInstance()->isInstanceMode());
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), -1);
    finishFade();
    GameScene* scene = running<GameScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGame()->getCurrentStage(), 0);
    // The 99 set above must be gone. A bound instead of an exact zero leaves room for a little run
    // time already counted.
    EXPECT_LT(GameScene::timeAttackTime, 1);
    EXPECT_EQ(logged("scene RuleScene"), 0);
    EXPECT_EQ(logged("sound se_ok"), 1);
}

TEST_F(StageChoice, BackToTheTitleFromTheButton) {
    openSelect(0);
    tap(32, 24);
    finishFade();
    EXPECT_NE(running<TitleScene>(), nullptr);
}

}  // namespace
