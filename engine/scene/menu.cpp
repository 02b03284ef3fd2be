/*
 * Turns the touch of one finger into presses of menu items. onTouchBegan() claims a touch that
 * lands on an item, onTouchMoved() shifts the highlight as the finger slides, and onTouchEnded()
 * activates the item highlighted at that moment. trackedTouch_ and selectedItem_ carry this state
 * between events, and the later handlers ignore other touches. Cancelling or leaving the scene
 * clears the state without activating anything.
 */
#include "engine/scene/menu.h"

#include <algorithm>

#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/scene/menu_item.h"

namespace engine {

Menu* Menu::create() {
    return engine::create<Menu>();
}

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithArray({item});
}

Menu* Menu::createWithItems(std::initializer_list<MenuItem*> items) {
    return createWithArray(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return engine::create<Menu>(items);
}

bool Menu::init() {
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setTouchPriority(kMenuHandlerPriority);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    const Size win = Director::shared().getWinSize();
    setPosition(win.width / 2, win.height / 2);
    for (MenuItem* item : items) {
        // Null entries are skipped, so createWithItem(nullptr) gives an empty menu.
        if (item) addChild(item);
    }
    return true;
}

// Registers as a targeted delegate whatever the touch mode is, so changing the mode does not
// change how a menu receives touches.
void Menu::registerWithTouchDispatcher() {
    Director::shared().getTouchDispatcher().addTargetedDelegate(this, getTouchPriority(), true);
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> result;
    for (Node* child : getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child)) result.push_back(item);
    }
    return result;
}

bool Menu::canClaim() const {
    if (!enabled_) return false;
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::itemForTouch(const Point& worldPoint) const {
    for (MenuItem* item : items()) {
        if (!item->isVisible() || !item->isEnabled()) continue;
        // The point is taken into the item's own space, so the size must stay unscaled here. An
        // item 100 wide at scale 2 is hit across 200 units of its parent, because its right edge
        // is still at local x = 100.
        const Point local = item->convertToNodeSpace(worldPoint);
        const Size s = item->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(local)) return item;
    }
    return nullptr;
}

// Both members are cleared before unselected() runs, so item code that calls back into the menu
// finds no touch in progress. The local reference keeps the item alive until that call returns.
void Menu::dropTrackedTouch() {
    trackedTouch_ = nullptr;
    RefPtr<MenuItem> item = std::move(selectedItem_);
    selectedItem_ = nullptr;
    if (item) item->unselected();
}

bool Menu::trackedFingerIsDown() const {
    return trackedTouch_ && Director::shared().getTouchDispatcher().touchForFinger(
                                trackedTouch_->getID()) == trackedTouch_.get();
}

bool Menu::onTouchBegan(Touch* touch) {
    // The ended or cancelled event of a finger that lifted while the menu was unregistered never
    // reached it; whoever else still holds that touch says nothing about the finger.
    if (trackedTouch_ && !trackedFingerIsDown()) dropTrackedTouch();
    if (trackedTouch_ || !canClaim()) return false;
    MenuItem* item = itemForTouch(touch->getLocation());
    if (!item) return false;
    // Item code run from here may drop the last reference to the menu, so the menu holds itself
    // until the handler returns.
    RetainGuard keep(this);
    trackedTouch_ = touch;
    selectedItem_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (touch != trackedTouch_) return;
    RetainGuard keep(this);
    // Null when the finger is off the items. The touch stays tracked, so sliding back highlights
    // an item again, while lifting outside activates nothing.
    MenuItem* item = itemForTouch(touch->getLocation());
    if (item == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (touch != trackedTouch_) return;
    RetainGuard keep(this);
    // The state is reset before activate(), whose callback may remove the menu or the item.
    trackedTouch_ = nullptr;
    RefPtr<MenuItem> item = std::move(selectedItem_);
    selectedItem_ = nullptr;
    if (!item) return;
    item->unselected();
    item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (touch != trackedTouch_) return;
    RetainGuard keep(this);
    dropTrackedTouch();
}

void Menu::onExit() {
    // Once the layer is unregistered, the end of this touch would not arrive to clear the
    // highlight.
    dropTrackedTouch();
    Layer::onExit();
}

void Menu::alignItemsVertically() {
    alignItemsVerticallyWithPadding(5);
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const std::vector<MenuItem*> list = items();
    // Starts one padding short because the loop adds one per item, though n items have n - 1 gaps.
    // Two items 40 high with padding 5 give -5 + 45 + 45 = 85, so y starts at 42.5 and the centres
    // land at 22.5 and -22.5.
    float height = -padding;
    for (MenuItem* item : list)
        height += item->getContentSize().height * item->getScaleY() + padding;
    float y = height / 2;
    for (MenuItem* item : list) {
        const float h = item->getContentSize().height * item->getScaleY();
        item->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally() {
    alignItemsHorizontallyWithPadding(5);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const std::vector<MenuItem*> list = items();
    float width = -padding;
    for (MenuItem* item : list) width += item->getContentSize().width * item->getScaleX() + padding;
    float x = -width / 2;
    for (MenuItem* item : list) {
        const float w = item->getContentSize().width * item->getScaleX();
        // The position is the middle of the item's slot, which centres an item that keeps the
        // default central anchor.
        item->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

}  // namespace engine
