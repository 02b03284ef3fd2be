/*
 * Pins down the row of five item slots on a stage: where they stand, how one is selected and how
 * the pictures follow the inventory. The fixture adds stage 0 first; the tests then tap, call the
 * stage's selection methods or change the shared Inventory. The selection is a slot index and the
 * item is looked up through it, so an empty slot can be selected while the item reads -1.
 * Inventory changes must show in the pictures at once, with no frame run in between.
 */
#include "engine/data/notification_center.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "support/stage_fixture.h"

using milkatos::test::StageTest;

namespace {
// Slots are 62 apart and 52 wide, which leaves a gap of 10; slot 2 is centred at 36 + 124 = 160.
float slotX(int slot) {
    return 36.0f + 62.0f * static_cast<float>(slot);
}
constexpr float kSlotY = 36;

struct UpdateCounter : engine::Ref {
    void heard(engine::Ref*) { ++posts; }
    int posts = 0;
};
}  // namespace

class ItemBar : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        stage = addStage(0);
    }
    // Null means either no button with that tag or a button without a picture, so the first test
    // checks the button separately.
    engine::Sprite* pictureIn(int slot) {
        engine::Node* button = stage->getItemMenu()->getChildByTag(slot);
        return dynamic_cast<engine::Sprite*>(button ? button->getChildByTag(0) : nullptr);
    }
    Stage00* stage = nullptr;
};

TEST_F(ItemBar, FiveSlotsAlongTheBottomAndNoSelection) {
    engine::Menu* menu = stage->getItemMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getZOrder(), Game::kFrameZ);
    for (int slot = 0; slot < Game::kItemSlotCount; ++slot) {
        engine::Node* button = menu->getChildByTag(slot);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getPosition(), engine::Point(slotX(slot), kSlotY));
        EXPECT_EQ(button->getContentSize(), engine::Size(52, 52));
        EXPECT_EQ(pictureIn(slot), nullptr);
    }
    engine::Sprite* highlight = stage->getItemHighlight();
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->getZOrder(), Game::kFrameZ + 1);
    EXPECT_FALSE(highlight->isVisible());
    EXPECT_EQ(stage->getSelectedItemIndex(), -1);
    EXPECT_EQ(stage->getSelectedItem(), -1);
}

TEST_F(ItemBar, TappingASlotSelectsItInAnyStateEvenWhenEmpty) {
    // The first item goes to slot 0, which leaves slot 2 empty for the taps below.
    Inventory::sharedInstance()->addItem(3);
    captureEvents();
    for (int state : {0, 1, 105}) {
        stage->state = state;
        tap(slotX(2), kSlotY);
        EXPECT_EQ(stage->getSelectedItemIndex(), 2) << "state " << state;
        EXPECT_EQ(stage->getSelectedItem(), -1);
        tap(slotX(0), kSlotY);
        EXPECT_EQ(stage->getSelectedItem(), 3);
    }
    // Three states with two taps each; the tap on the empty slot sounds too.
    EXPECT_EQ(countEvents("sound se_ok"), 6);
    EXPECT_TRUE(stage->getItemHighlight()->isVisible());
    EXPECT_EQ(stage->getItemHighlight()->getPosition(), engine::Point(slotX(0), kSlotY));
}

TEST_F(ItemBar, NextAndPreviousWrapAroundTheFiveSlots) {
    struct Case {
        int from;
        int next;
        int prev;
    };
    // From no selection both directions land on slot 0; otherwise 4 steps on to 0 and 0 steps back
    // to 4.
    for (const Case& c : {Case{-1, 0, 0}, Case{0, 1, 4}, Case{2, 3, 1}, Case{4, 0, 3}}) {
        // The previous step left a slot selected, so it is cleared first; the case from -1 depends
        // on that.
        stage->dehilightItem();
        stage->selectItemByIndex(c.from);
        stage->selectNextItem();
        EXPECT_EQ(stage->getSelectedItemIndex(), c.next) << "next from " << c.from;
        stage->dehilightItem();
        stage->selectItemByIndex(c.from);
        stage->selectPrevItem();
        EXPECT_EQ(stage->getSelectedItemIndex(), c.prev) << "previous from " << c.from;
    }
}

TEST_F(ItemBar, IndicesOutsideTheBarSelectNothing) {
    for (int index : {-1, 5, 99}) {
        stage->selectItemByIndex(index);
        EXPECT_EQ(stage->getSelectedItemIndex(), -1) << index;
    }
}

TEST_F(ItemBar, RedrawsOnEveryInventoryChangeAndKeepsTheSelectedSlot) {
    Inventory::sharedInstance()->addItem(1);
    Inventory::sharedInstance()->addItem(2);
    ASSERT_NE(pictureIn(0), nullptr);
    ASSERT_NE(pictureIn(1), nullptr);
    // Item pictures sit 56 apart in the texture: item 1 starts at x 56, item 2 at 112 and item 3
    // at 168.
    EXPECT_EQ(pictureIn(0)->getTextureRect(), engine::Rect(56, 0, 48, 48));
    EXPECT_EQ(pictureIn(1)->getTextureRect(), engine::Rect(112, 0, 48, 48));
    EXPECT_EQ(pictureIn(0)->getPosition(), engine::Point(26, 26));
    EXPECT_EQ(pictureIn(2), nullptr);

    stage->selectItemByIndex(1);
    // This removes by slot, not by item: item 2 moves up from slot 1 to slot 0 and slot 1 becomes
    // empty.
    Inventory::sharedInstance()->removeItem(0);
    EXPECT_EQ(pictureIn(0)->getTextureRect(), engine::Rect(112, 0, 48, 48));
    EXPECT_EQ(pictureIn(1), nullptr);
    EXPECT_EQ(stage->getSelectedItemIndex(), 1) << "the selection marks the slot, not the item";
    EXPECT_EQ(stage->getSelectedItem(), -1);
}

TEST_F(ItemBar, RemovingTheSelectedItemUsesItUpAndClearsTheSelection) {
    // Item 0 is a real item, which is why "no item" has to be -1.
    Inventory::sharedInstance()->addItem(0);
    Inventory::sharedInstance()->addItem(3);
    UpdateCounter counter;
    // Observing starts after both addItem calls, so their notifications are not counted.
    engine::NotificationCenter::shared().addObserver(&counter,
                                                     callfuncO_selector(UpdateCounter::heard),
                                                     Inventory::kUpdateNotification, nullptr);

    stage->removeSelectedItem();
    EXPECT_EQ(counter.posts, 0) << "nothing selected: nothing removed, nothing posted";
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 0);

    stage->selectItemByIndex(0);
    stage->removeSelectedItem();
    EXPECT_EQ(counter.posts, 1);
    EXPECT_EQ(stage->getSelectedItemIndex(), -1);
    EXPECT_FALSE(stage->getItemHighlight()->isVisible());
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 3);
    EXPECT_EQ(pictureIn(0)->getTextureRect(), engine::Rect(168, 0, 48, 48));
    // The counter lives on the stack while the notification center is shared, so it is
    // unregistered before the scope ends.
    engine::NotificationCenter::shared().removeAllObservers(&counter);
}
