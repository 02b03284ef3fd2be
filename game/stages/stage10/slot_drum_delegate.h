#pragma once

#include "engine/base/delegate_slot.h"

class SlotDrum;

// What a SlotDrum reports to the slot machine that holds it.
class SlotDrumDelegate : public engine::LeavingDelegate {
  public:
    // The drum has reached full speed.
    virtual void slotDrumSpinup(SlotDrum* drum) = 0;
    // The drum has come to rest with a picture on the line.
    virtual void slotDrumStopped(SlotDrum* drum) = 0;
    virtual ~SlotDrumDelegate() = default;
};
