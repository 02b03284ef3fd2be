#pragma once

#include "engine/base/delegate_slot.h"

// What a Stage28PressMachine tells about each fall.
class Stage28PressMachineDelegate : public engine::LeavingDelegate {
  public:
    virtual ~Stage28PressMachineDelegate() = default;
    // The head was let go and starts to fall.
    virtual void pressMachineOnPressStart() = 0;
    // The head has reached the ground.
    virtual void pressMachineOnTouchDown() = 0;
};
