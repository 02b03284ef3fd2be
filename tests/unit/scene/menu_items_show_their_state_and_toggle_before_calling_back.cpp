/*
 * Checks menu items without any touches, by calling selected, setEnabled, activate and the
 * alignment methods directly. Sprite items are judged by which of their images is visible, toggles
 * by their index and by which choice is currently their child, and aligned menus by where their
 * items end up. The items are not put into a scene, so no frame has to run between a call and its
 * check.
 */
#include <vector>

#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {
class MenuItems : public milkatos::test::EngineTest {
  protected:
    Sprite* image(float width = 48, float height = 48) {
        return Sprite::create("items.png", {0, 0, width, height});
    }
    MenuItemSprite* item(float width = 48) { return MenuItemSprite::create(image(width), nullptr); }
};
}  // namespace

TEST_F(MenuItems, SpriteItemShowsOneImageForItsState) {
    Sprite* normal = image(40, 30);
    Sprite* selected = image();
    Sprite* disabled = image();
    MenuItemSprite* button = MenuItemSprite::create(normal, selected, disabled);
    // The item takes its size from the normal image, 40 by 30, and not from the 48 by 48 of the
    // other two.
    EXPECT_EQ(button->getContentSize(), Size(40, 30));
    auto shown = [&] {
        std::vector<bool> v;
        for (Sprite* s : {normal, selected, disabled}) v.push_back(s->isVisible());
        return v;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    button->selected();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    button->unselected();
    button->setEnabled(false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    button->setEnabled(true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));

    Sprite* replacement = image(20, 20);
    button->setNormalImage(replacement);
    EXPECT_EQ(normal->getParent(), nullptr);
    EXPECT_EQ(button->getContentSize(), Size(20, 20));
    EXPECT_TRUE(replacement->isVisible());
}

TEST_F(MenuItems, ColourAndOpacityReachEveryImage) {
    Sprite* normal = image();
    Sprite* selected = image();
    MenuItemSprite* button = MenuItemSprite::create(normal, selected);
    button->setColor({220, 220, 220});
    button->setOpacity(90);
    for (Sprite* s : {normal, selected}) {
        EXPECT_EQ(s->getColor(), (Color3B{220, 220, 220}));
        EXPECT_EQ(s->getOpacity(), 90);
    }
}

TEST_F(MenuItems, AnImageRemovedByOtherCodeIsForgotten) {
    MenuItemSprite* button = MenuItemSprite::create(image(), image());
    // The images go without the item being asked, so it has to drop its own pointers to them. The
    // state changes below then run with no image to show, and a new normal image must still set
    // the size.
    button->removeAllChildren();
    EXPECT_EQ(button->getNormalImage(), nullptr);
    EXPECT_EQ(button->getSelectedImage(), nullptr);
    button->selected();
    button->setEnabled(false);
    button->setNormalImage(image(10, 10));
    EXPECT_EQ(button->getContentSize(), Size(10, 10));
}

TEST_F(MenuItems, DisabledItemsDoNotCallBack) {
    int calls = 0;
    MenuItemSprite* button =
        MenuItemSprite::create(image(), nullptr, nullptr, [&](Ref*) { ++calls; });
    button->setEnabled(false);
    button->activate();
    EXPECT_EQ(calls, 0);
    button->setEnabled(true);
    button->activate();
    EXPECT_EQ(calls, 1);
}

TEST_F(MenuItems, ToggleAdvancesBeforeCallingBackAndWraps) {
    std::vector<unsigned> seen;
    MenuItemSprite* up = item();
    MenuItemSprite* down = item();
    MenuItemToggle* lever = MenuItemToggle::create(
        [&](Ref* sender) {
            seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex());
        },
        {up, down});
    EXPECT_EQ(lever->getSelectedIndex(), 0u);
    // Just the current choice is a child of the toggle, so the parent pointers tell which one is
    // showing.
    EXPECT_EQ(up->getParent(), lever);
    EXPECT_EQ(down->getParent(), nullptr);
    lever->activate();
    EXPECT_EQ(down->getParent(), lever);
    EXPECT_EQ(up->getParent(), nullptr);
    lever->activate();
    // The callback reads the index after the step: 0 goes to 1, then 1 wraps to 0 because there
    // are two choices.
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 0}));
    // Index 7 is past the last choice, 1, and leaves 0 selected. It is not wrapped either, as 7
    // modulo 2 would give 1.
    lever->setSelectedIndex(7);
    EXPECT_EQ(lever->getSelectedIndex(), 0u);
}

TEST_F(MenuItems, ToggleEnabledStatePropagatesToItsSubItems) {
    int calls = 0;
    MenuItemSprite* a = item();
    MenuItemSprite* b = item();
    MenuItemToggle* button = MenuItemToggle::create([&](Ref*) { ++calls; }, {a, b});
    // b is not a child of the toggle at this point, so the state has to reach it through the list
    // of choices; passing it on to children alone would miss b.
    button->setEnabled(false);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    button->activate();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(button->getSelectedIndex(), 0u);
    button->setEnabled(true);
    EXPECT_TRUE(b->isEnabled());
    button->selected();
    EXPECT_TRUE(a->isSelected());
    button->unselected();
    EXPECT_FALSE(a->isSelected());
}

TEST_F(MenuItems, HorizontalAlignmentCentresTheRowOnTheMenu) {
    Menu* row = Menu::createWithItems({item(), item(), item(), item(), item()});
    row->setPosition(160, 300);
    // Five widths of 48 and four gaps of 8 make 272, so the row starts at 160 - 136 = 24. The
    // first centre is at 48 and the others follow in steps of 56.
    row->alignItemsHorizontallyWithPadding(8);
    std::vector<float> xs;
    for (Node* child : row->getChildren()) xs.push_back(child->convertToWorldSpaceAR({0, 0}).x);
    EXPECT_EQ(xs, (std::vector<float>{48, 104, 160, 216, 272}));
    for (Node* child : row->getChildren()) EXPECT_EQ(child->getPositionY(), 0);
}

TEST_F(MenuItems, AlignmentCountsScaledSizes) {
    MenuItemSprite* big = item(20);
    big->setScale(2);
    Menu* row = Menu::createWithItems({big, item(20)});
    // The scaled item counts as 40 wide, so the row is 40 + 10 + 20 = 70 and starts at -35. The
    // centres are then at -35 + 20 = -15 and 35 - 10 = 25.
    row->alignItemsHorizontallyWithPadding(10);
    EXPECT_EQ(row->getChildren()[0]->getPositionX(), -15);
    EXPECT_EQ(row->getChildren()[1]->getPositionX(), 25);

    Menu* column = Menu::createWithItems({item(), item()});
    // Two heights of 48 and a gap of 4 make 100. The first item goes on top, at 50 - 24 = 26, and
    // the second 52 lower.
    column->alignItemsVerticallyWithPadding(4);
    EXPECT_EQ(column->getChildren()[0]->getPositionY(), 26);
    EXPECT_EQ(column->getChildren()[1]->getPositionY(), -26);
}
