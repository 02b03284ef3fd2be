#pragma once

#include "game/effects/twinkle_object.h"

// Stage 12's twinkle: picking it up gives item 2 instead of item 0, and tells no delegate.
class TwinkleObject12 : public TwinkleObject {
  public:
    static constexpr int kItemId = 2;

    static TwinkleObject12* create();
    bool onTouchBegan(engine::Touch* touch) override;
};
