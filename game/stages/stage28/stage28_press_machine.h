#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/sprite.h"
#include "game/stages/stage28/stage28_press_machine_delegate.h"
#include "game/util/state_holder.h"

namespace engine {
class Touch;
}  // namespace engine

// The tall press of stage 28, whose head rests on the ground: a finger drags it up, and let go
// it falls back to its rest position. It times how long it is held high. Made by create().
class Stage28PressMachine : public engine::Sprite, public StateHolder {
  public:
    static constexpr int kStateHeld = 0;  // held by a finger, or resting
    static constexpr int kStateFalling = 1;
    static constexpr int kPressActionTag = 1;
    // Points above the rest position.
    static constexpr float kDeadZone = 40;
    static constexpr float kHighEnough = 130;
    static constexpr float kHighest = 168;
    static constexpr float kFallSpeed = 600;  // points per second before the easing
    static constexpr float kFallEaseRate = 2;
    static constexpr float kFallDelay = 1.0f / 60.0f;

    static Stage28PressMachine* create();

    using engine::Sprite::init;
    bool init() override;

    // Starts the fall to the rest position; false, and nothing happens, while one runs.
    bool doPress();
    // Every frame while the stage is played: with `touch` the head follows the finger's drag,
    // without one a raised head falls.
    void manualUpdate(float dt, engine::Touch* touch);

    // Not owned. Without a delegate the head still falls, silently.
    virtual Stage28PressMachineDelegate* getDelegate() const { return delegate_.get(); }
    virtual void setDelegate(Stage28PressMachineDelegate* delegate) { delegate_ = delegate; }
    virtual engine::Point getOriginalPos() const { return originalPos_; }
    virtual void setOriginalPos(engine::Point position) { originalPos_ = position; }
    // Seconds the head has been held at least kHighEnough points up without a break.
    virtual float getUpperTimer() const { return upperTimer_; }
    virtual void setUpperTimer(float seconds) { upperTimer_ = seconds; }

  private:
    void followDrag(float dt, const engine::Touch& touch);
    void touchDown();

    engine::DelegateSlot<Stage28PressMachineDelegate> delegate_;
    engine::Point originalPos_;
    float upperTimer_ = 0;
};
