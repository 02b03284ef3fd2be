/*
 * Works the item window with the pad and the confirm button and checks that only the fifth slot,
 * index 4, calls down the bolts, and only once. Choosing the item command opens the window and
 * selects slot 0; the pad then moves the selection round the five slots. A strike closes the
 * window at once but leaves the state as it is until the heroes have vanished, so the tests of a
 * second confirm fall in that stretch.
 */
#include "game/effects/thunder_effect.h"
#include "game/persistence/inventory.h"
#include "game/ui/result_dialog.h"
#include "stage39_test.h"

namespace {
// Counts dialogs instead of looking for one, because a second dialog beside the first is what must
// not happen. Only direct children of the stage are seen.
int resultDialogsOf(const Game* stage) {
    int n = 0;
    for (engine::Node* child : stage->getChildren())
        n += dynamic_cast<ResultDialog*>(child) != nullptr;
    return n;
}
int boltsOf(const Game* stage) {
    int n = 0;
    for (engine::Node* child : stage->getChildren())
        n += dynamic_cast<ThunderEffect*>(child) != nullptr;
    return n;
}
}  // namespace

TEST_F(Stage39Test, PadLeftFromSlot0AndFourPressesOfPadRightBothReachTheFifthSlot) {
    chooseTheItemCommand();
    press(kPadLeft);
    EXPECT_EQ(stage->getSelectedItemIndex(), 4);
    // The selection wraps both ways: left from 0 gives 4, and right from 4 gives 0.
    press(kPadRight);
    EXPECT_EQ(stage->getSelectedItemIndex(), 0);
    for (int i = 0; i < 4; ++i) press(kPadRight);
    EXPECT_EQ(stage->getSelectedItemIndex(), 4);
    EXPECT_TRUE(windowIsOpen());
}

TEST_F(Stage39Test, ConfirmingAnyOtherSlotEvenWithAnItemOnlySoundsARefusal) {
    // The item lands in slot 0, so the first confirm is refused with an item there and the other
    // three without.
    Inventory::sharedInstance()->addItem(1);
    chooseTheItemCommand();
    for (int slot = 0; slot < 4; ++slot) {
        press(kConfirmButton);
        EXPECT_EQ(boltsOf(stage), 0) << "slot " << slot;
        press(kPadRight);
    }
    EXPECT_EQ(countEvents("sound se_button_ng"), 4);
    EXPECT_EQ(stage->state, Stage39::kStateChoosingItem);
    EXPECT_FALSE(stage->hasStruck());
}

TEST_F(Stage39Test, TheLeftActionButtonGoesBackToTheClosedWindow) {
    chooseTheItemCommand();
    press(kWindowButton);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    EXPECT_FALSE(windowIsOpen());
    // -1 means that no slot is selected.
    EXPECT_EQ(stage->getSelectedItemIndex(), -1);
    EXPECT_TRUE(stage->getItemMenu()->isEnabled());
}

// The bolts last 1 s, then each hero falls 0.1 s later, fades from 0.4 s on for 1 s and vanishes;
// 0.5 s more and the stage is cleared.
TEST_F(Stage39Test, TheFifthSlotCallsDownThreeBoltsAndTheHeroesVanish) {
    chooseTheItemCommand();
    press(kPadLeft);
    press(kConfirmButton);
    EXPECT_TRUE(stage->hasStruck());
    EXPECT_FALSE(windowIsOpen());
    EXPECT_EQ(boltsOf(stage), 3);
    EXPECT_EQ(countEvents("sound se_thunder"), 1);
    int count = 0;
    // The state stays kStateChoosingItem through bolts, fall and fade, so hasStruck is what tells
    // that a strike is under way. 1 + 0.1 + 0.4 + 1 s is 2.5 s, or 150 frames.
    while (stage->state == Stage39::kStateChoosingItem && count < 400) {
        frames(1);
        ++count;
    }
    EXPECT_NEAR(count, 150, 3);
    EXPECT_EQ(stage->state, Stage39::kStateVanished);
    for (int i = 0; i < Stage39::kHeroCount; ++i) {
        EXPECT_FALSE(stage->getHeroSprite(i)->isVisible()) << "hero " << i;
    }
    EXPECT_EQ(countEvents("sound se_hero_down"), 3);
    ASSERT_TRUE(framesUntil([&] { return stage->state == Game::kStateCleared; }, 40));
}

// A second confirm 0.5 to 2.5 s after the first does nothing, nor does the cancel button: one
// strike, one clear, one result dialog.
class Stage39ConfirmAgain : public Stage39Test, public ::testing::WithParamInterface<int> {};

TEST_P(Stage39ConfirmAgain, ChangesNothing) {
    const int later = GetParam();
    chooseTheItemCommand();
    press(kPadLeft);
    press(kConfirmButton);
    frames(later - 2);
    press(kConfirmButton);
    press(kWindowButton);
    press(kPadRight);
    EXPECT_EQ(countEvents("sound se_thunder"), 1);
    int dialogsOpened = 0, most = 0;
    bool open = false;
    for (int i = 0; i < 600; ++i) {
        frames(1);
        const int dialogs = resultDialogsOf(stage);
        // Counts each change from no dialog to some, so one that closes and opens again is counted
        // twice, while most catches two open at once.
        if (dialogs > 0 && !open) ++dialogsOpened;
        open = dialogs > 0;
        most = std::max(most, dialogs);
    }
    EXPECT_EQ(countEvents(" 4 101"), 1);
    // A state event gives the old state and then the new. A second run of the vanishing would show
    // as 4 4, since the first has already left state 2.
    EXPECT_EQ(countEvents("stage 39 state 2 4"), 1);
    EXPECT_EQ(countEvents("stage 39 state 4 4"), 0);
    EXPECT_EQ(countEvents("stage 39 state 2 1"), 0) << "never back to the command window";
    EXPECT_EQ(countEvents("sound se_clear"), 1);
    EXPECT_EQ(dialogsOpened, 1);
    EXPECT_EQ(most, 1);
}

// The heroes have vanished after about 150 frames: 30 falls among the bolts, 90 in the middle of
// the fade and 149 just before the state changes.
INSTANTIATE_TEST_SUITE_P(FramesAfterTheFirst, Stage39ConfirmAgain, ::testing::Values(30, 90, 149));
