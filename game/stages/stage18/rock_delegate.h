#pragma once

#include "engine/base/delegate_slot.h"

namespace stage18 {

// Told once, by the stroke that pushes the rock far enough aside.
class RockDelegate : public engine::LeavingDelegate {
  public:
    virtual void rockDragFinished() = 0;
    virtual ~RockDelegate() = default;
};

}  // namespace stage18
