#pragma once

#include "engine/input/touch_delegate.h"
#include "engine/scene/sprite.h"
#include "game/stages/stage18/rock_delegate.h"
#include "game/util/state_holder.h"

namespace stage18 {

// The rock over the pit: too heavy to carry, it follows a finger's horizontal travel at one
// sixteenth, and never to the right of where it lay. While a finger drags it, it is only drawn
// displaced; the stroke's end moves it. The stroke that takes it below kOpenX pushes it aside for
// good (state 1). Made through create<stage18::Rock>(point).
class Rock : public engine::Sprite, public engine::TargetedTouchDelegate, public StateHolder {
  public:
    static constexpr int kStateMovable = 0;
    static constexpr int kStatePushedAside = 1;
    static constexpr float kOpenX = 200;
    static constexpr float kFollowDivisor = 16;
    static constexpr int kTouchPriority = 0;
    // Added to the picture's size: a 16-point margin on every side.
    static constexpr engine::Size kTouchMargin{32, 32};

    using engine::Sprite::init;
    virtual bool init(const engine::Point& point);
    virtual RockDelegate* getDelegate() const { return delegate_.get(); }
    // Not owned.
    virtual void setDelegate(RockDelegate* delegate) { delegate_ = delegate; }
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

    const engine::Point& getRestPosition() const { return restPosition_; }
    // Where the rock is drawn, its dragging displacement included.
    float getDrawnX() const;

  private:
    // The finger's travel so far, scaled down and kept from carrying the rock past its rest x.
    float strokeOffset(const engine::Touch* touch) const;
    // A stroke of `offset` that takes the rock below kOpenX pushes it aside for good and tells
    // the delegate; false when it does not.
    bool pushAsideIfPast(float offset);

    engine::DelegateSlot<RockDelegate> delegate_;
    engine::Point restPosition_;
};

}  // namespace stage18
