/*
 * Follows the stage host from entering through playing and finished to leaving, and checks what
 * each mode accepts. Outcomes count only while playing; the back key is ignored during the entry
 * fade and during the success sequence. fadeInStage returns a host still in its entry fade, for
 * tests of that phase, while openStage serves those that start from play.
 */
#include <gtest/gtest.h>

#include "game/scenes/scene_fade.h"
#include "game/scenes/title_scene.h"
#include "support/scene_flow_test.h"

namespace {

class StageHostModes : public SceneFlowTest {
  protected:
    // Fades a stage host in over a blank scene, as the stage select does.
    GameSceneImp* fadeInStage(int stage) {
        start(engine::create<engine::Scene>());
        // GameScene::create reads the stage index from this static, so it has to be set first.
        StageSelectScene::lastStageSelect = stage;
        replaceSceneWithFade(GameScene::create());
        frames(1);
        return screen<GameSceneImp>();
    }
};

TEST_F(StageHostModes, TheStageStartsOnlyAfterTheEntryFade) {
    GameSceneImp* host = fadeInStage(6);
    ASSERT_NE(host, nullptr);
    Game* game = host->getGame();
    EXPECT_EQ(game->getCurrentStage(), 6);
    EXPECT_EQ(game->getDelegate(), host);
    EXPECT_EQ(game->getParent(), host);
    // fadeInStage already ran one frame, so this makes 1 + kFadeFrames - 2 = kFadeFrames - 1, and
    // the stage must still be waiting.
    frames(kFadeFrames - 2);
    EXPECT_EQ(host->mode, GameSceneImp::kEntering);
    EXPECT_EQ(game->state, Game::kStateReady);
    frames(2);
    EXPECT_EQ(host->phase, 1);
    // The host passes through phase 1 first; play begins one update later.
    frames(1);
    EXPECT_EQ(host->mode, GameSceneImp::kPlaying);
    EXPECT_EQ(game->state, Game::kStatePlaying);
}

TEST_F(StageHostModes, AnOutcomeFinishesAndLeavesTwoUpdatesLater) {
    GameSceneImp* host = openStage(0);
    frames(1);
    host->gameFinishGameClear(host->getGame(), true);
    EXPECT_EQ(host->mode, GameSceneImp::kFinished);
    EXPECT_TRUE(host->getSkipResult());
    // The host is already finished, so this second outcome is dropped and its false does not
    // replace the stored true.
    host->gameFinishGameOver(host->getGame(), false);
    EXPECT_TRUE(host->getSkipResult());
    // The first update brings phase 3 and the second starts the leaving.
    frames(1);
    EXPECT_EQ(host->phase, 3);
    frames(1);
    EXPECT_EQ(host->mode, GameSceneImp::kLeaving);
}

TEST_F(StageHostModes, AnOutcomeBeforeTheStageIsPlayedIsIgnored) {
    GameSceneImp* host = fadeInStage(0);
    host->gameFinishGameClear(host->getGame(), true);
    EXPECT_EQ(host->mode, GameSceneImp::kEntering);
}

TEST_F(StageHostModes, TheBackKeyDuringPlayGivesUpForTheTitle) {
    Inventory::sharedInstance()->addItem(4);
    Inventory::sharedInstance()->commit();
    GameSceneImp* host = openStage(3);
    frames(1);
    // This item is added but not committed. Giving up restores the last committed state, so slot 0
    // still holds 4 and slot 1 reads -1, which is empty.
    Inventory::sharedInstance()->addItem(9);
    back();
    EXPECT_EQ(host->mode, GameSceneImp::kLeaving);
    finishFade();
    EXPECT_NE(running<TitleScene>(), nullptr);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 4);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(1), -1);
}

// The clear is stored only when the dialogs hand over, so leaving in between would lose it.
TEST_F(StageHostModes, TheBackKeyDuringTheSuccessSequenceKeepsTheClear) {
    GameSceneImp* host = openStage(0);
    frames(1);
    captureEvents();
    // The host stays in its playing mode while the success sequence runs, so the mode alone cannot
    // decide whether the back key may leave.
    host->getGame()->setState(Game::kStateCleared);
    frames(30);
    back();
    EXPECT_EQ(host->mode, GameSceneImp::kPlaying);
    clearRunningStage();
    EXPECT_EQ(logged("save BoardStageProgress 1"), 1);
    EXPECT_EQ(logged("scene TitleScene"), 0);
}

TEST_F(StageHostModes, TheBackKeyDuringTheEntryFadeDoesNothing) {
    GameSceneImp* host = fadeInStage(0);
    back();
    // The ignored press is not kept for later either: when the fade ends the host goes on into
    // play.
    finishFade();
    EXPECT_EQ(host->mode, GameSceneImp::kPlaying);
    EXPECT_NE(running<GameScene>(), nullptr);
}

TEST_F(StageHostModes, TheHostTellsTheAdvertisingOfItsResult) {
    GameSceneImp* host = openStage(0);
    EXPECT_TRUE(AdvertisingController::_resultWebViewAdStandby);
    // Turned on first, so that finding it off below shows the host did it while leaving.
    AdvertisingController::showResultIconAd(true);
    host->onBackKeyClicked();
    frames(2);
    EXPECT_FALSE(AdvertisingController::_showResultIconAdState);
    EXPECT_FALSE(AdvertisingController::_showResultWebViewAdState);
}

TEST_F(StageHostModes, ABadStageIndexBuildsNoScene) {
    // The valid indices run from 0 to 39, so 40 and -1 lie just outside, and creation returns null
    // instead of a scene without a game.
    StageSelectScene::lastStageSelect = 40;
    EXPECT_EQ(GameScene::create(), nullptr);
    StageSelectScene::lastStageSelect = -1;
    EXPECT_EQ(GameScene::create(), nullptr);
}

TEST(MarketUrl, BothStorePagesFollowTheirPlatformNames) {
    const std::string url = GameSceneImp::marketUrl();
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(url.rfind(" \nAndroid ", 0), 0u);
    EXPECT_NE(url.find(" \niPhone "), std::string::npos);
    EXPECT_LT(url.find("Android"), url.find("iPhone"));
}

}  // namespace
