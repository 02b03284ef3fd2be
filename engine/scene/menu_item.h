#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

using SEL_MenuHandler = void (Ref::*)(Ref* sender);
#define menu_selector(SELECTOR) static_cast<engine::SEL_MenuHandler>(&SELECTOR)

using MenuCallback = std::function<void(Ref* sender)>;

// Something a Menu can press. The menu calls selected() when a finger lands on it, unselected()
// when the finger leaves or lifts, and activate() when it lifts over it. The callback receives
// the item; it may remove the item or its menu. The target is not retained.
// The default anchor is the centre.
class MenuItem : public Node {
  public:
    static MenuItem* create();
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);
    static MenuItem* create(MenuCallback callback);

    bool init() override;
    bool init(Ref* target, SEL_MenuHandler selector) { return initWithTarget(target, selector); }
    bool init(MenuCallback callback) { return initWithCallback(std::move(callback)); }
    bool initWithTarget(Ref* target, SEL_MenuHandler selector);
    bool initWithCallback(MenuCallback callback);

    // Calls the callback when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    // Replaces any callback set before.
    void setTarget(Ref* target, SEL_MenuHandler selector);
    void setCallback(MenuCallback callback);

    // The content box in the parent's space, ignoring scale and rotation.
    Rect rect() const;

  private:
    bool enabled_ = true;
    bool selected_ = false;
    Ref* target_ = nullptr;
    SEL_MenuHandler selector_ = nullptr;
    MenuCallback callback_;
};

// An item drawn by up to three images (any nodes; sprites usually): the normal one, the one
// shown while selected and the one shown while disabled; a missing one falls back to the normal
// image. The images are children at the item's lower left; the content size is the normal
// image's size when it is set. Colour and opacity go to every image.
class MenuItemSprite : public MenuItem {
  public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target,
                                  SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, MenuCallback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                  SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled,
                                  MenuCallback callback);

    bool init() override { return MenuItem::init(); }
    // Any image may be null except the normal one.
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                              SEL_MenuHandler selector);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    void setNormalImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    void setSelectedImage(Node* image);
    Node* getSelectedImage() const { return selected_; }
    void setDisabledImage(Node* image);
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

  protected:
    // An image removed by other code is forgotten, so no slot points at a released node.
    void childRemoved(Node* child) override;

  private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

// An item that cycles through sub-items, showing one at a time. The selected index starts at 0;
// activate() moves to the next sub-item (wrapping) before it calls the callback.
class MenuItemToggle : public MenuItem {
  public:
    static MenuItemToggle* create(Ref* target, SEL_MenuHandler selector,
                                  std::initializer_list<MenuItem*> items);
    static MenuItemToggle* create(MenuCallback callback, std::initializer_list<MenuItem*> items);
    static MenuItemToggle* create(MenuItem* item);

    bool init() override { return MenuItem::init(); }
    bool initWithTarget(Ref* target, SEL_MenuHandler selector, const std::vector<MenuItem*>& items);
    bool initWithCallback(MenuCallback callback, const std::vector<MenuItem*>& items);

    // Appends a sub-item; the first one added becomes the shown one.
    void addSubItem(MenuItem* item);
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return subItems_; }
    // Out-of-range indices are ignored.
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return selectedIndex_; }
    MenuItem* selectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    // Also enables or disables every sub-item.
    void setEnabled(bool enabled) override;
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

  private:
    std::vector<RefPtr<MenuItem>> subItems_;
    unsigned selectedIndex_ = 0;
    bool shown_ = false;
};

}  // namespace engine
