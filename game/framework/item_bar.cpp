/*
 * Draws the item slots and keeps track of which one is selected. The inventory holds the items and
 * this bar only mirrors them: listenInventoryUpdate() rebuilds the pictures from it, at the start
 * and on each notification. Touches and the next and previous calls all go through
 * selectItemByIndex(), and stage code asks for the result with getSelectedItem() or
 * touchUsesItem().
 */
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/framework/game.h"
#include "game/persistence/inventory.h"
#include "game/util/node_helper.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

// The bar of five item slots along the bottom of every stage; the selection lives in the
// highlight's tag.

namespace {
constexpr const char* kMainSheet = "main_obj.png";
constexpr const char* kItemSheet = "item.png";
constexpr engine::Rect kSlotRect{312, 0, 52, 52};
constexpr engine::Rect kHighlightRect{416, 56, 52, 52};
constexpr int kPictureTag = 0;
constexpr int kNoSelection = -1;
// Ids 0 to 3 have a picture; any other id, the -1 of an empty slot included, leaves the slot
// blank.
constexpr int kPicturedItems = 4;

engine::Point slotCentre(int slot) {
    // Centres lie at x 36, 98, 160, 222 and 284, which leaves 10 points between the 52-point
    // slots.
    return {36.0f + 62.0f * static_cast<float>(slot), 36.0f};
}

engine::Sprite* itemPicture(int id) {
    if (id < 0 || id >= kPicturedItems) return nullptr;
    // Pictures are 48 points wide and start every 56 points, so id 2 begins at x 112.
    return engine::Sprite::create(kItemSheet, {56.0f * static_cast<float>(id), 0, 48, 48});
}
}  // namespace

void Game::initInventory() {
    itemMenu_ = engine::Menu::create();
    itemMenu_->setPosition(engine::PointZero);
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        engine::MenuItemSprite* button =
            engine::MenuItemSprite::create(engine::Sprite::create(kMainSheet, kSlotRect), nullptr,
                                           this, menu_selector(Game::itemButtonDown));
        if (!button) continue;
        // The tag is the slot index; the redraw finds the button by it and itemButtonDown()
        // selects by it.
        button->setTag(slot);
        button->setPosition(slotCentre(slot));
        itemMenu_->addChild(button);
    }
    addChild(itemMenu_, kFrameZ);
    itemHighlight_ = engine::Sprite::create(kMainSheet, kHighlightRect);
    if (itemHighlight_) {
        itemHighlight_->setTag(kNoSelection);
        itemHighlight_->setVisible(false);
        // The menu has its z order only once it has been added, so this comes after that addChild
        // and puts the highlight at 101, just above the slots.
        addChild(itemHighlight_, itemMenu_->getZOrder() + 1);
    }
    // No notification has come yet, so the first drawing is asked for here; the argument is not
    // used.
    listenInventoryUpdate(nullptr);
}

void Game::listenInventoryUpdate(engine::Ref*) {
    if (!itemMenu_) return;
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        engine::Node* button = itemMenu_->getChildByTag(slot);
        if (!button) continue;
        // The old picture goes before the new id is looked at, so a slot that has become empty
        // ends up without one.
        button->removeChildByTag(kPictureTag);
        engine::Sprite* picture = itemPicture(Inventory::sharedInstance()->getItem(slot));
        if (!picture) continue;
        const engine::Size& size = button->getContentSize();
        picture->setPosition(size.width / 2, size.height / 2);
        button->addChild(picture, 0, kPictureTag);
    }
}

void Game::itemButtonDown(engine::Ref* sender) {
    playSound(se_ok);
    if (auto* button = dynamic_cast<engine::Node*>(sender)) selectItemByIndex(button->getTag());
}

void Game::selectItemByIndex(int index) {
    // An index out of range leaves the present selection as it is rather than clearing it.
    // Choosing the selected slot again keeps it selected.
    if (!itemHighlight_ || index < 0 || index >= kItemSlotCount) return;
    itemHighlight_->setPosition(slotCentre(index));
    itemHighlight_->setVisible(true);
    itemHighlight_->setTag(index);
}

int Game::getSelectedItemIndex() const {
    return itemHighlight_ ? itemHighlight_->getTag() : kNoSelection;
}

int Game::getSelectedItem() const {
    const int slot = getSelectedItemIndex();
    // -1 can mean no selection or a selected slot that is empty; getSelectedItemIndex() tells them
    // apart.
    return slot == kNoSelection ? -1 : Inventory::sharedInstance()->getItem(slot);
}

bool Game::touchUsesItem(const engine::Touch* touch, int item, const engine::Node* node,
                         const engine::Size& margin) const {
    // The item is compared first, so the touch is tested only when it matches. An `item` of -1
    // would match while nothing is selected.
    return getSelectedItem() == item && NodeHelper::touchInNode(node, touch, margin);
}

void Game::dehilightItem() {
    if (!itemHighlight_) return;
    itemHighlight_->setVisible(false);
    // Hiding alone is not enough: the tag is the selection, and getSelectedItemIndex() would go on
    // returning the old slot.
    itemHighlight_->setTag(kNoSelection);
}

void Game::removeSelectedItem() {
    // The slot is read before dehilightItem(), which resets the tag it comes from.
    const int slot = getSelectedItemIndex();
    if (slot == kNoSelection) return;
    dehilightItem();
    Inventory::sharedInstance()->removeItem(slot);
}

void Game::selectNextItem() {
    const int slot = getSelectedItemIndex();
    // Slot 4 wraps to 0. With nothing selected it starts at slot 0.
    selectItemByIndex(slot == kNoSelection ? 0 : (slot + 1) % kItemSlotCount);
}

void Game::selectPrevItem() {
    const int slot = getSelectedItemIndex();
    // With nothing selected this also starts at slot 0, not at the last one.
    if (slot == kNoSelection) {
        selectItemByIndex(0);
    } else {
        // Slot 0 needs its own case: 0 - 1 would be -1, which selectItemByIndex() ignores, so the
        // selection would stick there instead of wrapping to 4.
        selectItemByIndex(slot == 0 ? kItemSlotCount - 1 : slot - 1);
    }
}
