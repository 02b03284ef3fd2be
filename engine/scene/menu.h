#pragma once

#include <initializer_list>
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/layer.h"

namespace engine {

class MenuItem;

inline constexpr int kMenuHandlerPriority = -128;

// A layer of MenuItems that takes touches one by one at priority -128 and swallows the ones it
// claims. It starts at the centre of the screen (its position is its lower-left corner, so
// items at (0, 0) sit at the centre).
//
// A touch is claimed only when the menu is enabled, it and all its ancestors are visible, and
// the touch lies in the content box (edges included, in item space) of a visible, enabled item;
// items are tried in drawing order. While one touch is tracked, new ones are ignored (unless
// that finger lifted while the menu's touches were off). Disabled or hidden items are not hit, so
// their touches go on to handlers below. The item's callback runs when the finger lifts over it.
class Menu : public Layer {
  public:
    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithItems(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);

    bool init() override;
    bool init(const std::vector<MenuItem*>& items) { return initWithArray(items); }
    bool initWithArray(const std::vector<MenuItem*>& items);

    // A disabled menu claims nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Lines the items up along x = 0 (or y = 0), centred on the menu's origin, each item's
    // scaled size plus `padding` points apart.
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    // The item a touch at `worldPoint` would claim, or null.
    MenuItem* itemForTouch(const Point& worldPoint) const;

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    // A tracked touch is dropped and its item unselected.
    void onExit() override;

  private:
    bool canClaim() const;
    void dropTrackedTouch();
    std::vector<MenuItem*> items() const;

    // The tracked finger is down while the dispatcher still has that finger's touch.
    bool trackedFingerIsDown() const;

    bool enabled_ = true;
    // The finger followed from its press, known by its id. Retained, so that a later press of
    // the same id (a new touch) is told apart from it.
    RefPtr<Touch> trackedTouch_;
    RefPtr<MenuItem> selectedItem_;
};

}  // namespace engine
