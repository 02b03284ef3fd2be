#pragma once

#include "engine/input/touch_delegate.h"
#include "engine/scene/sprite.h"
#include "game/effects/twinkle_object_delegate.h"
#include "game/ui/animation_helper.h"

// An item lying on the stage: three twinkles in 0.5 s, then invisible for 2/3 s, over and
// over. While running it takes touches first (priority 0, swallowing); a touch on it or up to
// 16 points around it picks it up: the item sound, item 0 into the inventory, the delegate is
// told and the twinkle leaves its parent. Subclasses that grant other items replace the touch
// handler. Made by create().
class TwinkleObject : public engine::Sprite, public engine::TargetedTouchDelegate {
  public:
    static constexpr int kTouchPriority = 0;
    // Added to the picture's size: a 48 × 48 box around the 16 × 16 twinkle.
    static constexpr engine::Size kTouchMargin{32, 32};

    static TwinkleObject* create();

    using engine::Sprite::init;
    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    // Not owned; null tells no one.
    TwinkleObjectDeleate* getDelegate() const { return delegate_.get(); }
    void setDelegate(TwinkleObjectDeleate* delegate) { delegate_ = delegate; }

  private:
    AnimationHelper anim_{this};
    engine::DelegateSlot<TwinkleObjectDeleate> delegate_;
};
