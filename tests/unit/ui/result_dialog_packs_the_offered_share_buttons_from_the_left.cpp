/*
 * Feeds the dialog yes-or-no answers about three share services and checks which buttons show,
 * where they stand and what a tap on them does. The platform's own answers are in place as soon as
 * SetUp has shown the dialog; answer() then overrides them through the same listeners. The
 * listeners act only until closing starts, while taps need state 1, so the share and close cases
 * run frames first.
 */
#include "dialog_fixture.h"
#include "engine/data/bool.h"
#include "engine/scene/menu.h"
#include "game/ui/result_dialog.h"
#include "game/ui/scale_menu_item_sprite.h"
#include "game/ui/tweet_dialog.h"

using milkatos::test::DialogTest;

class ShareButtons : public DialogTest {
  protected:
    ResultDialog* dialog = nullptr;
    void SetUp() override {
        DialogTest::SetUp();
        dialog = show(engine::create<ResultDialog>(2, &keys));
        ASSERT_NE(dialog, nullptr);
    }
    // Each listener takes a boxed engine::Bool, and all three are called so that no button keeps
    // its state from the previous case.
    void answer(bool twitter, bool facebook, bool line) {
        dialog->listenSocialCenterTwitter(engine::Bool::create(twitter));
        dialog->listenSocialCenterFacebook(engine::Bool::create(facebook));
        dialog->listenSocialCenterLINE(engine::Bool::create(line));
    }
};

TEST_F(ShareButtons, ThisPlatformOffersTwitterAndLINEButNotFacebook) {
    EXPECT_TRUE(dialog->getTwitterButton()->isVisible());
    EXPECT_EQ(dialog->getTwitterButton()->getPosition(), engine::Point(60, 348));
    EXPECT_FALSE(dialog->getFacebookButton()->isVisible());
    EXPECT_TRUE(dialog->getLINEButton()->isVisible());
    EXPECT_EQ(dialog->getLINEButton()->getPosition(), engine::Point(108, 348));
}

// Slots start at x = 60 and lie 48 apart, and only a visible button uses one up. With Twitter and
// LINE offered, LINE moves to 60 + 48 = 108; with all three it reaches 156.
TEST_F(ShareButtons, OfferedButtonsArePackedFromTheLeftEightPointsApart) {
    struct Case {
        bool twitter, facebook, line;
        // A hidden button still gets the next free slot: with Twitter alone, Facebook and LINE
        // both stand at 108.
        float facebookX, lineX;
    };
    const Case cases[] = {
        {false, false, false, 60, 60}, {false, true, false, 60, 108},  {true, true, true, 108, 156},
        {false, false, true, 60, 60},  {true, false, false, 108, 108}, {false, true, true, 60, 108},
    };
    // One dialog goes through all the cases, so buttons must be able to come back as well as
    // vanish.
    for (const Case& c : cases) {
        answer(c.twitter, c.facebook, c.line);
        SCOPED_TRACE(testing::Message() << c.twitter << c.facebook << c.line);
        EXPECT_EQ(dialog->getTwitterButton()->isVisible(), c.twitter);
        EXPECT_EQ(dialog->getFacebookButton()->isVisible(), c.facebook);
        EXPECT_EQ(dialog->getLINEButton()->isVisible(), c.line);
        EXPECT_EQ(dialog->getFacebookButton()->getPosition(), engine::Point(c.facebookX, 348));
        EXPECT_EQ(dialog->getLINEButton()->getPosition(), engine::Point(c.lineX, 348));
    }
    EXPECT_TRUE(dialog->getMenu()->getChildByTag(ResultDialog::kCloseTag)->isVisible());
}

TEST_F(ShareButtons, AnswersArrivingAfterTheCloseStartedChangeNothing) {
    ASSERT_TRUE(framesUntil([&] { return dialog->state == 1; }));
    dialog->onBackKeyClicked();
    ASSERT_EQ(dialog->state, 2);
    // If it were applied, this answer would hide Twitter and show Facebook; both keep the look
    // they had before closing.
    answer(false, true, false);
    EXPECT_TRUE(dialog->getTwitterButton()->isVisible());
    EXPECT_FALSE(dialog->getFacebookButton()->isVisible());
    EXPECT_EQ(dialog->getLINEButton()->getPosition(), engine::Point(108, 348));
}

TEST_F(ShareButtons, NonBooleanAnswersCountAsUnavailable) {
    // Null stands for an answer that is no Bool, and it hides a button that was visible until
    // then.
    dialog->listenSocialCenterTwitter(nullptr);
    EXPECT_FALSE(dialog->getTwitterButton()->isVisible());
}

TEST_F(ShareButtons, TheButtonsSitInAMenuServedBeforeTheDialog) {
    engine::Menu* menu = dialog->getMenu();
    EXPECT_EQ(menu->getTouchPriority(), -133);
    EXPECT_EQ(menu->getParent(), dialog->getContentLayer());
    // The close tests tap this same point, so moving the button means changing their constants
    // too.
    EXPECT_EQ(menu->getChildByTag(ResultDialog::kCloseTag)->getPosition(), engine::Point(272, 360));
    EXPECT_EQ(dialog->getIgnoreLeaveTime(), 0);
}

TEST_F(ShareButtons, ASharePostsTheTweetAndLeavesTheDialogOpen) {
    ASSERT_TRUE(framesUntil([&] { return dialog->state == 1; }));
    captureEvents();
    // Twitter is tapped twice to show that a share does not use up its button: 2 Twitter posts and
    // 1 LINE post make 3 sounds.
    tap(60, 348);
    tap(60, 348);
    tap(108, 348);
    EXPECT_EQ(countEvents("SocialCenter.openTwitterPost"), 2);
    EXPECT_EQ(countEvents("SocialCenter.openLINEPost"), 1);
    EXPECT_EQ(countEvents("sound se_ok"), 3);
    EXPECT_EQ(dialog->state, 1);
    EXPECT_EQ(closedCounter.closed, 0);
    EXPECT_EQ(dialog->getParent(), scene);
}
