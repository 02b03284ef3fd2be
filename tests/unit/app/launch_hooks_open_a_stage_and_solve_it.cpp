/*
 * Exercises the launch hooks, a shared table of callables that constructing a GameApp fills in.
 * Hooks that choose the opening stage are called before run, which then acts on them, while those
 * for progress and items work without running the app. The results are read from the running
 * scene, the save store and the inventory.
 */
#include <gtest/gtest.h>

#include "engine/data/user_default.h"
#include "engine/scene/director.h"
#include "game/app/game_app.h"
#include "game/app/launch_hooks.h"
#include "game/framework/game.h"
#include "game/persistence/inventory.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/title_scene.h"
#include "support/scene_flow_test.h"

namespace {

using LaunchHooksTest = SceneFlowTest;

TEST_F(LaunchHooksTest, EveryHookIsFilledInByTheApplication) {
    GameApp app;
    const LaunchHooks& hooks = launchHooks();
    EXPECT_TRUE(hooks.storeProgress && hooks.commitItems && hooks.startInStage &&
                hooks.solveRunningStage);
}

TEST_F(LaunchHooksTest, AStageOpensInsteadOfTheTitleWithItsRulesSeen) {
    GameApp app;
    launchHooks().startInStage(5, false);
    app.run();
    frames(2);
    GameScene* scene = running<GameScene>();
    ASSERT_NE(scene, nullptr);
    // The hook counts stages from 1 and the game from 0, so 5 opens index 4.
    EXPECT_EQ(scene->getGame()->getCurrentStage(), 4);
    EXPECT_FALSE(GameScene::isTimeAttacking);
    EXPECT_TRUE(engine::UserDefault::shared().getBoolForKey("RuleSceneVisited"));
    EXPECT_EQ(scene->getGame()->state, Game::kStatePlaying);
}

TEST_F(LaunchHooksTest, ATimeAttackStartsWithAnEmptyUnsavedInventory) {
    GameApp app;
    // The committed items and the time of 12 are leftovers put there on purpose: the time attack
    // must show an empty slot, -1, and a clock that started again.
    launchHooks().commitItems({3, 9});
    GameScene::timeAttackTime = 12;
    launchHooks().startInStage(1, true);
    app.run();
    frames(1);
    EXPECT_TRUE(GameScene::isTimeAttacking);
    EXPECT_TRUE(Inventory::sharedInstance()->isInstanceMode());
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), -1);
    // Below 1 rather than equal to 0, which leaves room for time counted in the first frame.
    EXPECT_LT(GameScene::timeAttackTime, 1);
    EXPECT_EQ(running<GameScene>()->getGame()->getCurrentStage(), 0);
}

TEST_F(LaunchHooksTest, ProgressIsStoredWithinTheStages) {
    GameApp app;
    launchHooks().storeProgress(7);
    EXPECT_EQ(save().getIntegerForKey("BoardStageProgress"), 7);
    launchHooks().storeProgress(99);
    // A value past the last stage is capped, so 99 is stored as 40.
    EXPECT_EQ(save().getIntegerForKey("BoardStageProgress"), 40);
}

TEST_F(LaunchHooksTest, CommittedItemsAreReadBackAfterARelaunch) {
    GameApp app;
    launchHooks().commitItems({4, 2});
    // Drops the inventory held in memory, so the next sharedInstance has to read the items back
    // from storage.
    Inventory::purge();
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 4);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(1), 2);
}

TEST_F(LaunchHooksTest, SolveWorksOnlyOnAStageBeingPlayed) {
    GameApp app;
    app.run();
    frames(1);
    ASSERT_NE(running<TitleScene>(), nullptr);
    EXPECT_FALSE(launchHooks().solveRunningStage());

    // Clears the title's scenes from the director before a stage is opened directly.
    engine::Director::shared().reset();
    openStage(2);
    frames(1);
    Game* game = running<GameScene>()->getGame();
    ASSERT_EQ(game->state, Game::kStatePlaying);
    EXPECT_TRUE(launchHooks().solveRunningStage());
    EXPECT_EQ(game->state, Game::kStateCleared);
    // The first solve moved the state from playing to cleared, so a second one is refused.
    EXPECT_FALSE(launchHooks().solveRunningStage());
}

}  // namespace
