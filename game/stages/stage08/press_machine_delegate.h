#pragma once

#include "engine/base/delegate_slot.h"

// What a PressMachine tells about each cycle it runs.
class PressMachineDelegate : public engine::LeavingDelegate {
  public:
    virtual ~PressMachineDelegate() = default;
    // A press was accepted; the wind-up starts now.
    virtual void pressMachineOnPressStart() = 0;
    // The head has reached the bottom of its stroke.
    virtual void pressMachineOnTouchDown() = 0;
    // The head starts back up and will be at rest after `duration` seconds.
    virtual void pressMachineOnUpStart(float duration) = 0;
};
