/*
 * Implements items that can be pressed: a base with enabled and selected flags and one handler,
 * and two kinds built on it. The sprite item answers a state change by choosing which of its image
 * children is visible; the toggle forwards the state to sub-items and keeps the current one as its
 * child. Overrides of selected(), unselected() and setEnabled() call the base first, so the flags
 * are up to date before the visuals follow. A handler is either a target with a selector or a
 * callback, and setting one clears the other.
 */
#include "engine/scene/menu_item.h"

#include <cassert>

namespace engine {
namespace {
// Tags of the images inside a sprite item, far from the small numbers games give children.
constexpr int kNormalImageTag = -0x4d490001;
constexpr int kSelectedImageTag = -0x4d490002;
constexpr int kDisabledImageTag = -0x4d490003;

// The lambda picks the initialiser, and the success and failure paths are shared. A failed object
// is deleted and null returned; a successful one is autoreleased, so the caller must retain it or
// add it to a parent to keep it.
template <class T, class F>
T* build(F initialise) {
    T* object = new T();
    if (initialise(*object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}
}  // namespace

// --- MenuItem -----------------------------------------------------------------------------

MenuItem* MenuItem::create() {
    return engine::create<MenuItem>();
}

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    return build<MenuItem>([&](MenuItem& m) { return m.initWithTarget(target, selector); });
}

MenuItem* MenuItem::create(MenuCallback callback) {
    return build<MenuItem>([&](MenuItem& m) { return m.initWithCallback(std::move(callback)); });
}

bool MenuItem::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler selector) {
    // The qualified name bypasses virtual dispatch, so a subclass's init() override is not run
    // from here.
    if (!MenuItem::init()) return false;
    setTarget(target, selector);
    return true;
}

bool MenuItem::initWithCallback(MenuCallback callback) {
    if (!MenuItem::init()) return false;
    setCallback(std::move(callback));
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    target_ = target;
    selector_ = selector;
    // activate() tries the callback first, so one left behind would hide the new target.
    callback_ = nullptr;
}

void MenuItem::setCallback(MenuCallback callback) {
    target_ = nullptr;
    selector_ = nullptr;
    callback_ = std::move(callback);
}

void MenuItem::activate() {
    if (!enabled_) return;
    // The handler may remove this item from its menu and so release it; the guard keeps it alive
    // until the handler returns.
    RetainGuard keep(this);
    if (callback_) {
        MenuCallback callback = callback_;  // the callback may replace itself
        callback(this);
    } else if (target_ && selector_) {
        (target_->*selector_)(this);
    }
}

void MenuItem::selected() {
    selected_ = true;
}
void MenuItem::unselected() {
    selected_ = false;
}
void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

Rect MenuItem::rect() const {
    const Size s = getContentSize();
    const Point anchor = getAnchorPointInPoints();
    // With position (100, 50) and an anchor of (20, 10) in points, the origin is (80, 40). If the
    // anchor is ignored for positioning, the position already is the corner.
    const Point origin = isIgnoreAnchorPointForPosition() ? getPosition() : getPosition() - anchor;
    return {origin, s};
}

// --- MenuItemSprite -----------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return build<MenuItemSprite>([&](MenuItemSprite& m) {
        return m.initWithNormalSprite(normal, selected, disabled, MenuCallback());
    });
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target,
                                       SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, MenuCallback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler selector) {
    return build<MenuItemSprite>([&](MenuItemSprite& m) {
        return m.initWithNormalSprite(normal, selected, disabled, target, selector);
    });
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       MenuCallback callback) {
    return build<MenuItemSprite>([&](MenuItemSprite& m) {
        return m.initWithNormalSprite(normal, selected, disabled, std::move(callback));
    });
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          SEL_MenuHandler selector) {
    if (!initWithNormalSprite(normal, selected, disabled, MenuCallback())) return false;
    // Must come after the callback form, which clears target_ and selector_.
    setTarget(target, selector);
    return true;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          MenuCallback callback) {
    // A null normal image is refused here because setNormalImage() would quietly ignore it,
    // leaving the other states nothing to fall back to.
    if (!normal || !MenuItem::initWithCallback(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// `slot` refers to one of the three image members, so its address tells which image is being
// replaced. A null `image` empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (image == slot) return;
    // A node has one tag and one place among the children, so it can fill only one slot. Where
    // assertions are compiled out, the call returns with the slots unchanged.
    const bool usedElsewhere =
        image && (image == normal_ || image == selected_ || image == disabled_);
    assert(!usedElsewhere &&
           "MenuItemSprite: one node cannot be two of the item's images; make another");
    if (usedElsewhere) return;
    // The old parent may hold the only reference, so removing the image from it could free the
    // node before addChild() takes it.
    RetainGuard keep(image);
    if (image) {
        image->removeFromParentAndCleanup(false);
        const int tag = &slot == &normal_     ? kNormalImageTag
                        : &slot == &selected_ ? kSelectedImageTag
                                              : kDisabledImageTag;
        addChild(image, 0, tag);
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
    }
    if (Node* old = slot) {
        // Cleared before the removal, so the slot does not point at the old node while it is being
        // released.
        slot = nullptr;
        removeChild(old, true);
    }
    slot = image;
    // Needed for a null image too: if the selected image was showing, the normal one has to
    // reappear.
    updateImagesVisibility();
}

// Goes through the addresses of the members so that the members themselves are cleared. Even
// normal_ can become null this way, which is why the loops over the images test each pointer.
void MenuItemSprite::childRemoved(Node* child) {
    for (Node** slot : {&normal_, &selected_, &disabled_}) {
        if (*slot == child) *slot = nullptr;
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (!image) return;  // an item always has a normal image
    replaceImage(normal_, image);
    // Runs even when replaceImage() returned early for the same image, so setting a resized image
    // again refreshes the item's size and with it the touch area.
    setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, image);
}
void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

// Being disabled outranks being selected: a disabled item that is also selected shows its disabled
// image, or the normal one if it has none. Comparing each image with `shown` leaves at most one
// visible.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normal_;
    if (!isEnabled() && disabled_) shown = disabled_;
    if (isEnabled() && isSelected() && selected_) shown = selected_;
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// Reaches the images held now; one installed later keeps its own colour until the next call.
// Opacity works the same way.
void MenuItemSprite::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) image->setColor(color);
    }
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) image->setOpacity(opacity);
    }
}

// --- MenuItemToggle -----------------------------------------------------------------------

MenuItemToggle* MenuItemToggle::create(Ref* target, SEL_MenuHandler selector,
                                       std::initializer_list<MenuItem*> items) {
    return build<MenuItemToggle>(
        [&](MenuItemToggle& m) { return m.initWithTarget(target, selector, items); });
}

MenuItemToggle* MenuItemToggle::create(MenuCallback callback,
                                       std::initializer_list<MenuItem*> items) {
    return build<MenuItemToggle>(
        [&](MenuItemToggle& m) { return m.initWithCallback(std::move(callback), items); });
}

// A null item gives a toggle without sub-items, since addSubItem() skips it.
MenuItemToggle* MenuItemToggle::create(MenuItem* item) {
    return build<MenuItemToggle>(
        [&](MenuItemToggle& m) { return m.initWithCallback(MenuCallback(), {item}); });
}

bool MenuItemToggle::initWithTarget(Ref* target, SEL_MenuHandler selector,
                                    const std::vector<MenuItem*>& items) {
    if (!initWithCallback(MenuCallback(), items)) return false;
    setTarget(target, selector);
    return true;
}

bool MenuItemToggle::initWithCallback(MenuCallback callback, const std::vector<MenuItem*>& items) {
    if (!MenuItem::initWithCallback(std::move(callback))) return false;
    for (MenuItem* item : items) addSubItem(item);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    // The list holds a reference, so sub-items that are not shown stay alive without a parent.
    subItems_.emplace_back(item);
    item->setEnabled(isEnabled());
    // shown_ tells whether a sub-item has been attached yet. The index cannot, because 0 is both
    // its initial value and a valid choice.
    if (!shown_) setSelectedIndex(0);
}

MenuItem* MenuItemToggle::selectedItem() const {
    return selectedIndex_ < subItems_.size() ? subItems_[selectedIndex_].get() : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (index >= subItems_.size()) return;
    if (shown_ && index == selectedIndex_) return;
    // On the first call selectedItem() already returns sub-item 0, which is not yet a child, so
    // shown_ is tested before removing anything.
    if (MenuItem* old = selectedItem(); shown_ && old) removeChild(old, false);
    selectedIndex_ = index;
    shown_ = true;
    MenuItem* item = subItems_[index].get();
    item->removeFromParentAndCleanup(false);
    addChild(item, 0);
    const Size s = item->getContentSize();
    setContentSize(s);
    // Offsetting by the anchor puts the sub-item's lower-left corner on the toggle's own: an
    // unscaled 80 by 30 item with a central anchor goes to (40, 15).
    item->setPosition(s.width * item->getAnchorPoint().x, s.height * item->getAnchorPoint().y);
}

void MenuItemToggle::activate() {
    // Tested before the base does so, or a disabled toggle would still advance.
    if (!isEnabled()) return;
    // With three sub-items, index 2 gives (2 + 1) % 3 = 0. The empty check prevents a division by
    // zero. Only the toggle's own handler runs afterwards; the sub-items' handlers are not called.
    if (!subItems_.empty()) setSelectedIndex((selectedIndex_ + 1) % subItems_.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = selectedItem()) item->selected();
}

// Has to run before activate() changes the index, or the outgoing sub-item would stay highlighted.
// Menu::onTouchEnded() calls the two in that order.
void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = selectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden sub-items are updated as well, so each is in the right state when its turn comes;
    // addSubItem() does the same for later arrivals.
    for (auto& item : subItems_) item->setEnabled(enabled);
}

void MenuItemToggle::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    for (auto& item : subItems_) item->setColor(color);
}

// Like setColor(), this reaches hidden sub-items too but is not applied to ones added afterwards.
void MenuItemToggle::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (auto& item : subItems_) item->setOpacity(opacity);
}

}  // namespace engine
