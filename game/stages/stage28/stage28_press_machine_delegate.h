#pragma once

// What a Stage28PressMachine tells about each fall.
class Stage28PressMachineDelegate {
  public:
    virtual ~Stage28PressMachineDelegate() = default;
    // The head was let go and starts to fall.
    virtual void pressMachineOnPressStart() = 0;
    // The head has reached the ground.
    virtual void pressMachineOnTouchDown() = 0;
};
