/*
 * Checks that the title shows the update dialog once, after its entry fade, and how the dialog
 * closes. The flag update.notifiy1 in the save data decides it, and passing false to the title
 * helpers leaves that flag unset. The dialog is a child of the title layer and hangs on that
 * layer's key dispatcher while it is shown.
 */
#include <gtest/gtest.h>

#include "engine/actions/blink.h"
#include "engine/scene/label_ttf.h"
#include "game/scenes/update_dialog.h"
#include "unit/scenes/title_screen.h"

namespace {

using UpdateDialogOnce = TitleTest;

TEST_F(UpdateDialogOnce, TheFirstTitleShowsItAndStoresTheFlagAtOnce) {
    TitleLayer* title = openTitle(false);
    ASSERT_NE(childOf<UpdateDialog>(title), nullptr);
    // Purging before the read means the flag must already have been stored when the dialog
    // appeared, not when it is closed.
    SaveData::purge();
    EXPECT_TRUE(save().getBoolForKey("update.notifiy1"));
}

TEST_F(UpdateDialogOnce, ALaterTitleDoesNotShowItEvenAfterARelaunch) {
    openTitle(false);
    // The reset and the purge stand in for a relaunch. The second title also leaves the flag
    // alone, so only the one stored by the first can keep the dialog away.
    engine::Director::shared().reset();
    SaveData::purge();
    TitleLayer* second = openTitle(false);
    EXPECT_EQ(childOf<UpdateDialog>(second), nullptr);
}

TEST_F(UpdateDialogOnce, ItWaitsForTheEntryFadeAndAnnouncesTheUpdate) {
    TitleLayer* title = fadeInTitle(false);
    EXPECT_EQ(childOf<UpdateDialog>(title), nullptr);
    finishFade();
    UpdateDialog* dialog = childOf<UpdateDialog>(title);
    ASSERT_NE(dialog, nullptr);
    engine::Node* frame = dialog->getFrameNode();
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getContentSize().width, 272);
    EXPECT_FLOAT_EQ(frame->getContentSize().height, 312);
    std::vector<std::string> texts;
    for (engine::Node* child : frame->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child))
            texts.push_back(label->getString());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"バージョンアップ",
                                               "２０ステージ追加！！\n君は勇者をたおせるか！？"}));
}

TEST_F(UpdateDialogOnce, ATapClosesItOnlyAfterThreeSeconds) {
    TitleLayer* title = openTitle(false);
    // At 60 frames a second the first tap comes after one second and is ignored. The second comes
    // after 60 + 20 + 120 = 200 frames, past the 180 that make three seconds.
    frames(60);
    tap(160, 240);
    frames(20);
    ASSERT_NE(childOf<UpdateDialog>(title), nullptr);
    frames(120);
    tap(160, 240);
    frames(20);
    EXPECT_EQ(childOf<UpdateDialog>(title), nullptr);
    EXPECT_EQ(title->mode, 1);
}

TEST_F(UpdateDialogOnce, TheBackKeyShowsTheExitAdvertisementAndLeavesItOpen) {
    TitleLayer* title = openTitle(false);
    captureEvents();
    // Long enough for a tap to close the dialog, so its staying open is due to the back key and
    // not to the waiting time.
    frames(200);
    back();
    frames(20);
    EXPECT_EQ(logged("showExitSplashAd"), 1);
    EXPECT_NE(childOf<UpdateDialog>(title), nullptr);
}

TEST_F(UpdateDialogOnce, ItAttachesToTheTitlesKeyDispatcherWhileShown) {
    TitleLayer* title = openTitle(false);
    UpdateDialog* dialog = childOf<UpdateDialog>(title);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isAttachedToLocalKeyDispatcher());
    frames(200);
    // Goes straight to the title's dispatcher, and here the dialog does close, unlike with back()
    // in the test above. It must also leave the responder list, or a later key would be sent to a
    // closed dialog.
    EXPECT_TRUE(title->getLocalKeyDispatcher()->dispatchBackKeyClicked());
    frames(20);
    EXPECT_EQ(childOf<UpdateDialog>(title), nullptr);
    EXPECT_TRUE(title->getLocalKeyDispatcher()->getResponders().empty());
}

}  // namespace
