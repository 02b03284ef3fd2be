#pragma once

#include "engine/base/delegate_slot.h"

// Told when the player picks up a TwinkleObject, after its item went into the inventory and
// before the twinkle leaves its parent.
class TwinkleObjectDeleate : public engine::LeavingDelegate {
  public:
    virtual void twinkleObjectTouched() = 0;
    virtual ~TwinkleObjectDeleate() = default;
};
