#pragma once

#include <vector>

#include "engine/input/touch.h"

namespace engine {

class TouchDispatcher;

// Touches handed to all-at-once handlers, ordered by touch id.
using TouchSet = std::vector<Touch*>;

// One-by-one handler: moved, ended and cancelled arrive only for touches it claimed in began.
//
// A delegate leaves every dispatcher it is registered with when it is destroyed, so no dispatcher
// is left holding a dead handler whatever path its owner took out of the scene.
class TargetedTouchDelegate {
  public:
    TargetedTouchDelegate() = default;
    // A copy is registered nowhere.
    TargetedTouchDelegate(const TargetedTouchDelegate&) {}
    TargetedTouchDelegate& operator=(const TargetedTouchDelegate&) { return *this; }
    virtual ~TargetedTouchDelegate();
    // Return true to claim the touch.
    virtual bool onTouchBegan(Touch*) { return false; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}

  private:
    friend class TouchDispatcher;
    std::vector<TouchDispatcher*> dispatchers_;
};

// All-at-once handler: receives the touches of each event that no swallowing handler claimed.
class StandardTouchDelegate {
  public:
    StandardTouchDelegate() = default;
    StandardTouchDelegate(const StandardTouchDelegate&) {}
    StandardTouchDelegate& operator=(const StandardTouchDelegate&) { return *this; }
    virtual ~StandardTouchDelegate();
    virtual void onTouchesBegan(const TouchSet&) {}
    virtual void onTouchesMoved(const TouchSet&) {}
    virtual void onTouchesEnded(const TouchSet&) {}
    virtual void onTouchesCancelled(const TouchSet&) {}

  private:
    friend class TouchDispatcher;
    std::vector<TouchDispatcher*> dispatchers_;
};

}  // namespace engine
