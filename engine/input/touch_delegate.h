#pragma once

#include <vector>

#include "engine/input/touch.h"

namespace engine {

// Touches handed to all-at-once handlers, ordered by touch id.
using TouchSet = std::vector<Touch*>;

// One-by-one handler: moved, ended and cancelled arrive only for touches it claimed in began.
class TargetedTouchDelegate {
  public:
    virtual ~TargetedTouchDelegate() = default;
    // Return true to claim the touch.
    virtual bool onTouchBegan(Touch*) { return false; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}
};

// All-at-once handler: receives the touches of each event that no swallowing handler claimed.
class StandardTouchDelegate {
  public:
    virtual ~StandardTouchDelegate() = default;
    virtual void onTouchesBegan(const TouchSet&) {}
    virtual void onTouchesMoved(const TouchSet&) {}
    virtual void onTouchesEnded(const TouchSet&) {}
    virtual void onTouchesCancelled(const TouchSet&) {}
};

}  // namespace engine
