/*
 * Walks the command window of stage 39 from closed to open, through its cursor, to a confirmed
 * choice. The taps go in by the fixture, and the checks read the cursor index, its place in the
 * world, the sounds played and the selected slot. The window button toggles, so the number of
 * presses before a check decides whether the window is open.
 */
#include "stage39_test.h"

TEST_F(Stage39Test, ThreeHeroesStandInARowAndTheWindowIsClosed) {
    EXPECT_EQ(stage->getHero(), nullptr);
    for (int i = 0; i < Stage39::kHeroCount; ++i) {
        ASSERT_NE(stage->getHeroSprite(i), nullptr);
        EXPECT_EQ(stage->getHeroSprite(i)->getPosition(),
                  (engine::Point{64 + 72.0f * static_cast<float>(i), 272}));
    }
    EXPECT_FALSE(windowIsOpen());
}

TEST_F(Stage39Test, WithTheWindowClosedOnlyTheLeftActionButtonActs) {
    for (engine::Point button : {kPadUp, kPadDown, kPadLeft, kPadRight, kConfirmButton}) {
        press(button);
    }
    EXPECT_FALSE(windowIsOpen());
    // Counting sounds as well shows that the five taps were ignored, not merely without a visible
    // result.
    EXPECT_EQ(countEvents("sound se_button"), 0);
    press(kWindowButton);
    EXPECT_TRUE(windowIsOpen());
    EXPECT_EQ(countEvents("sound se_button"), 1);
    EXPECT_FALSE(stage->getItemMenu()->isEnabled());
    press(kWindowButton);
    EXPECT_FALSE(windowIsOpen());
    EXPECT_TRUE(stage->getItemMenu()->isEnabled());
}

TEST_F(Stage39Test, TheCursorWrapsBothWays) {
    press(kWindowButton);
    EXPECT_EQ(stage->getCursorIndex(), 0);
    EXPECT_EQ(stage->getCursor()->convertToWorldSpace(engine::PointZero),
              (engine::Point{93, 384 - 24}));
    press(kPadUp);
    EXPECT_EQ(stage->getCursorIndex(), 2) << "up from the first entry";
    // Entry 2 lies 64 points below entry 0, which makes 32 for each entry.
    EXPECT_EQ(stage->getCursor()->convertToWorldSpace(engine::PointZero),
              (engine::Point{93, 320 - 24}));
    press(kPadDown);
    EXPECT_EQ(stage->getCursorIndex(), 0);
    press(kPadDown);
    // Left and right must leave the index alone: one step down gives 1, and it stays 1.
    press(kPadLeft);
    press(kPadRight);
    EXPECT_EQ(stage->getCursorIndex(), 1);
}

TEST_F(Stage39Test, TheFirstTwoCommandsAreRefusedAndTheWindowReopensOnTheFirst) {
    for (int entry : {0, 1}) {
        press(kWindowButton);
        // Each opening starts at entry 0 again, so the number of steps down equals the entry
        // wanted.
        for (int i = 0; i < entry; ++i) press(kPadDown);
        press(kConfirmButton);
        EXPECT_FALSE(windowIsOpen()) << "entry " << entry;
        EXPECT_EQ(stage->state, Game::kStatePlaying);
    }
    EXPECT_EQ(countEvents("sound se_button_ng"), 2);
    // Entry 1 was confirmed last, so an index of 0 here shows that the cursor was reset.
    press(kWindowButton);
    EXPECT_EQ(stage->getCursorIndex(), 0);
}

TEST_F(Stage39Test, WhileTheWindowIsOpenTheSlotsCannotBeTapped) {
    press(kWindowButton);
    tap(slotX(2), kSlotY);
    EXPECT_EQ(stage->getSelectedItemIndex(), -1);
    press(kWindowButton);
    tap(slotX(2), kSlotY);
    EXPECT_EQ(stage->getSelectedItemIndex(), 2);
    press(kWindowButton);
    EXPECT_EQ(stage->getSelectedItemIndex(), -1) << "opening the window drops the selection";
}
