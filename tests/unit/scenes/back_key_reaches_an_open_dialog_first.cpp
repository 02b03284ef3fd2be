/*
 * Checks who gets the back key on a running stage: an open tweet dialog takes it, and the stage
 * host gets it once the dialog is gone. The fixture opens the stage first, so the host registers
 * before the dialog.
 */
#include <gtest/gtest.h>

#include "game/scenes/title_scene.h"
#include "game/ui/tweet_dialog.h"
#include "support/scene_flow_test.h"

namespace {

class StageBackKey : public SceneFlowTest {
  protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        host = openStage(0);
        frames(1);
    }
    // The stage's tweet button, as the player presses it.
    void openTweetDialog() {
        tap(256, 408);
        frames(30);
    }
    GameSceneImp* host = nullptr;
};

TEST_F(StageBackKey, AnOpenDialogTakesTheKeyInsteadOfTheHost) {
    openTweetDialog();
    Game* game = host->getGame();
    ASSERT_NE(game->getTweetDialog(), nullptr);
    back();
    frames(20);
    EXPECT_EQ(host->mode, GameSceneImp::kPlaying);
    EXPECT_EQ(game->getTweetDialog(), nullptr);
    EXPECT_NE(running<GameScene>(), nullptr);
}

TEST_F(StageBackKey, OnceTheDialogIsClosedTheKeyReachesTheHostAgain) {
    openTweetDialog();
    back();
    frames(20);
    back();
    // No frame runs after the press, so the host has to change its mode within the key callback.
    EXPECT_EQ(host->mode, GameSceneImp::kLeaving);
    finishFade();
    EXPECT_NE(running<TitleScene>(), nullptr);
}

TEST_F(StageBackKey, TheHostIsTheOldestResponder) {
    openTweetDialog();
    const auto& responders = host->getLocalKeyDispatcher()->getResponders();
    ASSERT_EQ(responders.size(), 2u);
    // The list runs from newest to oldest. The cast selects the host's responder base, the type of
    // pointer the list is compared by.
    EXPECT_EQ(responders.back(), static_cast<LocalKeyResponder*>(host));
}

}  // namespace
