#pragma once

#include "game/effects/twinkle_object.h"

// The twinkle behind stage 14's wall: it gives item 3, and only once it has shone for more than
// a second; a touch on it before then is swallowed and gives nothing. It tells no delegate.
// Made by create().
class TwinkleObject14 : public TwinkleObject {
  public:
    static constexpr int kItemId = 3;
    static constexpr float kUntouchableSeconds = 1;

    static TwinkleObject14* create();

    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;

    // Seconds since it started shining.
    float getAge() const { return age_; }

  private:
    float age_ = 0;
};
