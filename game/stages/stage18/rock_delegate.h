#pragma once

namespace stage18 {

// Told once, by the stroke that pushes the rock far enough aside.
class RockDelegate {
  public:
    virtual void rockDragFinished() = 0;
    virtual ~RockDelegate() = default;
};

}  // namespace stage18
