#pragma once

#include "engine/base/delegate_slot.h"

namespace engine {
class Sprite;
}

// What the owner of a UFOCatcher decides: what a closing claw catches and what happens to
// whatever it lets go.
class UFOCatcherDelegate : public engine::LeavingDelegate {
  public:
    // The claw, standing at horizontal position `x` (the catcher's parent space), is closing;
    // returns the sprite it catches, or null.
    virtual engine::Sprite* ufoCatcherArmClose(float x) = 0;
    // The catcher has let go of `sprite`, which no longer follows the claw.
    virtual void ufoCatcherRelease(engine::Sprite* sprite) = 0;
    virtual ~UFOCatcherDelegate() = default;
};
