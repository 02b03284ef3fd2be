/*
 * Takes a ResultDialog through opening (state 0), open (1) and closing (2) with back keys, taps
 * and frames, and checks what closes it. The Screen sits on the same key dispatcher and counts the
 * back keys that get past the dialog, so a count of zero means the dialog consumed them. The end
 * of a close is read from the fixture's closedCounter, because the dialog itself may be gone by
 * then.
 */
#include "dialog_fixture.h"
#include "engine/scene/menu.h"
#include "game/platform/advertising_controller.h"
#include "game/ui/result_dialog.h"
#include "support/advertising_reset.h"

using milkatos::test::DialogTest;

namespace {
constexpr float kCloseX = 272, kCloseY = 360;

// The screen underneath, attached to the dispatcher before any dialog.
struct Screen : LocalKeyResponder {
    bool onBackKeyClicked() override {
        ++presses;
        return true;
    }
    int presses = 0;
};
}  // namespace

class ResultDialogClose : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        milkatos::test::resetAdvertisingState();
        screen.setLocalKeyDispatcher(&keys);
        screen.attachToLocalKeyDispatcher();
        dialog = show(engine::create<ResultDialog>(0, &keys));
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override {
        DialogTest::TearDown();
        screen.detachToLocalKeyDispatcher();
    }
    bool opened() {
        return framesUntil([&] { return dialog->state == 1; });
    }
    bool removed() {
        return framesUntil([&] { return closedCounter.closed > 0; });
    }

    Screen screen;
    // The tests read nothing through this pointer once removed() has succeeded.
    ResultDialog* dialog = nullptr;
};

TEST_F(ResultDialogClose, TheBackKeyDuringTheOpeningIsConsumedAndClosesNothing) {
    EXPECT_EQ(dialog->state, 0);
    EXPECT_TRUE(keys.dispatchBackKeyClicked());
    EXPECT_EQ(screen.presses, 0);
    EXPECT_EQ(dialog->state, 0);
    ASSERT_TRUE(opened());
    EXPECT_EQ(closedCounter.closed, 0);
}

TEST_F(ResultDialogClose, TheBackKeyClosesAnOpenDialogSilently) {
    ASSERT_TRUE(opened());
    EXPECT_TRUE(AdvertisingController::_showResultIconAdState);
    // Capturing starts when the dialog is already open, so the se_ok count covers the close.
    captureEvents();
    EXPECT_TRUE(keys.dispatchBackKeyClicked());
    EXPECT_EQ(dialog->state, 2);
    EXPECT_FALSE(AdvertisingController::_showResultIconAdState);
    EXPECT_TRUE(keys.dispatchBackKeyClicked());
    EXPECT_EQ(screen.presses, 0) << "consumed while closing, too";
    ASSERT_TRUE(removed());
    EXPECT_EQ(countEvents("sound se_ok"), 0);
    EXPECT_EQ(closedCounter.closed, 1);
    EXPECT_TRUE(keys.dispatchBackKeyClicked());
    EXPECT_EQ(screen.presses, 1) << "the screen gets the key again once the dialog is gone";
}

TEST_F(ResultDialogClose, TheCloseButtonClosesOnceWithASound) {
    // The same point closes the dialog further down, which shows that this early tap did land on
    // the button.
    tap(kCloseX, kCloseY);
    EXPECT_EQ(dialog->state, 0) << "buttons do nothing while opening";
    ASSERT_TRUE(opened());
    captureEvents();
    tap(kCloseX, kCloseY);
    EXPECT_EQ(dialog->state, 2);
    // Calls the handler directly for a second press while state is 2. It has to come before
    // removed(), as it uses the dialog.
    dialog->buttonDown(dialog->getMenu()->getChildByTag(ResultDialog::kCloseTag));
    ASSERT_TRUE(removed());
    // Extra frames give a second close time to show up in the counter.
    frames(10);
    EXPECT_EQ(closedCounter.closed, 1);
    EXPECT_EQ(countEvents("sound se_ok"), 1);
}

TEST_F(ResultDialogClose, ATouchOutsideTheButtonsIsSwallowedAndClosesNothing) {
    ASSERT_TRUE(opened());
    tap(160, 100);
    tap(300, 20);
    frames(10);
    EXPECT_EQ(dialog->state, 1);
    EXPECT_EQ(closedCounter.closed, 0);
    EXPECT_TRUE(dialog->onTouchBegan(nullptr));
}
