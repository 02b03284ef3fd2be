/*
 * Drives stage 37 by taps through its inventory slots and its button, and checks when the weight
 * falls. The working order is to pick up the item, select its slot, then press the button. Several
 * tests leave out or change one of these steps and expect the state to stay as it was with no
 * weight made. The others go through with the drop and follow it to the landing, the shake and the
 * cleared state.
 */
#include "engine/scene/sprite.h"
#include "game/persistence/inventory.h"
#include "game/stages/common/hero.h"
#include "stage37_test.h"

TEST_F(Stage37Test, BeforeTheTwinkleTheButtonDoesNothing) {
    tap(kButton.x, kButton.y);
    frames(60);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    EXPECT_EQ(stage->getWeight(), nullptr);
}

// Item 0 is dropped whenever items are committed, so it cannot be carried in.
TEST_F(Stage37Test, Item0FromAnEarlierStageIsNotThere) {
    Inventory::sharedInstance()->addItem(0);
    Inventory::sharedInstance()->commit();
    Inventory::sharedInstance()->rollback();
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), -1);
}

TEST_F(Stage37Test, WithAnotherSlotSelectedTheButtonDoesNothing) {
    Inventory::sharedInstance()->addItem(1);
    pickUpTheTwinkle();
    // Item 1 went in first, so the item from the twinkle sits in slot 1. That makes 0 and 2 the
    // wrong slots to try below.
    ASSERT_EQ(Inventory::sharedInstance()->getItem(1), 0);
    for (int slot : {0, 2}) {
        tap(slotX(slot), kSlotY);
        tap(kButton.x, kButton.y);
        frames(30);
        EXPECT_EQ(stage->state, Stage37::kStateHoldingItem) << "slot " << slot;
    }
    EXPECT_EQ(stage->getWeight(), nullptr);
}

TEST_F(Stage37Test, NothingSelectedTheButtonDoesNothing) {
    pickUpTheTwinkle();
    tap(kButton.x, kButton.y);
    frames(30);
    EXPECT_EQ(stage->state, Stage37::kStateHoldingItem);
}

// The weight lands 0.25 + 424/960 + 1/12 s after the press, the hero is flat 0.2 + 1/3 s later.
TEST_F(Stage37Test, Item0OnTheButtonDropsTheWeightThatFlattensTheHero) {
    pickUpTheTwinkle();
    tap(slotX(0), kSlotY);
    tap(kButton.x, kButton.y);
    EXPECT_EQ(stage->state, Stage37::kStateDropping);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), -1) << "the item is used up";
    EXPECT_EQ(stage->getSelectedItemIndex(), -1);
    frames(1);
    ASSERT_NE(stage->getWeight(), nullptr);
    EXPECT_GT(stage->getWeight()->getZOrder(), stage->getHero()->getZOrder())
        << "drawn over the hero";
    // Starts at 1 for the frame already run above. The times add up to about 1.31 s, or 78.5
    // frames at 60 a second, hence 79 with a little slack. The limit of 300 ends the loop if the
    // drop never finishes.
    int count = 1;
    while (stage->state == Stage37::kStateDropping && count < 300) {
        frames(1);
        ++count;
    }
    EXPECT_NEAR(count, 79, 3);
    EXPECT_EQ(stage->state, Game::kStateCleared);
    EXPECT_EQ(stage->getWeight()->getPosition(), (engine::Point{164, 256}));
    EXPECT_FLOAT_EQ(stage->getHero()->getScaleY(), 0);
    EXPECT_EQ(stage->getBackgroundLayer()->getPosition(), engine::PointZero);
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    EXPECT_EQ(countEvents("sound se_rock"), 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(countEvents("stage 37 state 3 101"), 1);
}

TEST_F(Stage37Test, TheLandingShakesTheBackgroundsForAThirdOfASecond) {
    pickUpTheTwinkle();
    tap(slotX(0), kSlotY);
    tap(kButton.x, kButton.y);
    ASSERT_TRUE(framesUntil([&] { return stage->phase == Stage37::kPhaseFlattening; }, 200));
    bool moved = false;
    // A shaking layer can pass through zero, so one displaced frame out of fifteen is enough. With
    // the ten frames further down, 25 frames or about 0.42 s have gone by, past the third of a
    // second, and the layer must be back at its origin.
    for (int i = 0; i < 15; ++i) {
        frames(1);
        moved = moved || stage->getBackgroundLayer()->getPosition().y != 0;
    }
    EXPECT_TRUE(moved);
    frames(10);
    EXPECT_EQ(stage->getBackgroundLayer()->getPosition(), engine::PointZero);
}
