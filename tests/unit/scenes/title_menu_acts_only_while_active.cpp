/*
 * Checks that the title menu acts only in mode 1. The mode is 0 during the entry fade and 2 once a
 * button has started a scene change, while the ranking and the app list leave it at 1. The order
 * and number of effects are read from the captured event log.
 */
#include <gtest/gtest.h>

#include "engine/data/bool.h"
#include "game/scenes/rule_scene.h"
#include "game/scenes/stage_select_scene.h"
#include "unit/scenes/title_screen.h"

namespace {

using TitleMenu = TitleTest;

TEST_F(TitleMenu, ModeIsZeroUntilTheFadeEndsAndButtonsDoNothingMeanwhile) {
    TitleLayer* title = fadeInTitle();
    EXPECT_EQ(title->mode, 0);
    captureEvents();
    // Calling the callback directly goes past the touch handling, so it is the layer's own mode
    // check that has to refuse the press.
    title->menuCallback(button(title, TitleLayer::kPlay));
    finishFade();
    EXPECT_EQ(logged("sound se_ok"), 0);
    EXPECT_EQ(title->mode, 1);
    EXPECT_NE(running<TitleScene>(), nullptr);
}

TEST_F(TitleMenu, PlayLeavesForTheStageSelectOnce) {
    TitleLayer* title = openTitle();
    captureEvents();
    tapAt(kPlay);
    EXPECT_EQ(title->mode, 2);
    title->menuCallback(button(title, TitleLayer::kPlay));
    EXPECT_EQ(logged("sound se_ok"), 1);
    finishFade();
    EXPECT_NE(running<StageSelectScene>(), nullptr);
    EXPECT_EQ(logged("scene StageSelectScene"), 1);
}

TEST_F(TitleMenu, RankingAndMoreAppsKeepTheMenuActive) {
    TitleLayer* title = openTitle();
    captureEvents();
    tapAt(kRanking);
    EXPECT_EQ(logged("java com/lumbrovak/gameactivity/GameActivity.showLeaderboard"), 1);
    EXPECT_EQ(title->mode, 1);
    tapAt(kMoreApps);
    const int read = firstEvent("NewsCenter.markAsReadNewAppIcon");
    const int list = firstEvent("GameActivity.openHouseAppList");
    // A negative position would let the comparison below pass with no mark logged at all. The news
    // has to be marked as read before the list opens.
    ASSERT_GE(read, 0);
    EXPECT_GT(list, read);
    EXPECT_EQ(title->mode, 1);
    EXPECT_EQ(logged("sound se_ok"), 2);
}

TEST_F(TitleMenu, HowToPlayOpensTheRulesOnTheWayBackToTheTitle) {
    openTitle();
    // Set to the opposite first, so the true read below must come from the button.
    RuleScene::backToTitle = false;
    tapAt(kHowToPlay);
    finishFade();
    EXPECT_NE(running<RuleScene>(), nullptr);
    EXPECT_TRUE(RuleScene::backToTitle);
}

TEST_F(TitleMenu, ButtonsMoveUpWhileAdvertisingIsOn) {
    TitleLayer* title = openTitle();
    struct Row {
        int tag;
        float x, yWithAdvertising, yWithout;
    };
    // Advertising lifts the upper row by 156 - 132 = 24 and the lower one by 112 - 64 = 48, which
    // also narrows the gap between the rows from 68 to 44.
    const Row rows[] = {{0, 88, 156, 132}, {1, 240, 156, 132}, {2, 88, 112, 64}, {3, 240, 112, 64}};
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(button(title, row.tag)->getPositionX(), row.x);
        EXPECT_FLOAT_EQ(button(title, row.tag)->getPositionY(), row.yWithAdvertising);
    }
    // Delivers the setting as the remote config would. The buttons must move at once, with no
    // frame stepped, and the icon advertisement goes too.
    title->listenRemoteConfigAdvertise(engine::Bool::create(false));
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(button(title, row.tag)->getPositionY(), row.yWithout);
    }
    EXPECT_FALSE(AdvertisingController::_showTitleIconAdState);
}

TEST_F(TitleMenu, TheBackKeyShowsTheExitAdvertisementOnlyWhileActive) {
    fadeInTitle();
    captureEvents();
    // Pressed during the fade, in mode 0, so nothing may be shown. The same key after the fade
    // shows the advertisement and the title keeps running.
    back();
    EXPECT_EQ(logged("showExitSplashAd"), 0);
    finishFade();
    back();
    EXPECT_EQ(logged("showExitSplashAd"), 1);
    EXPECT_NE(running<TitleScene>(), nullptr);
}

}  // namespace
