#pragma once

#include "engine/base/geometry.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"

// One puff of a GasEffect: it rises at a random speed, sways ±24 points every 4/3 s, drifts
// sideways by its type, grows to full size and fades out over 1 s, then stays, invisible.
class GasSprite : public engine::Sprite {
  public:
    static constexpr float kSway = 24;

    // Autoreleased; null for a null texture. `type` 1 and 2 drift right, 0 goes straight up.
    static GasSprite* create(engine::Texture* texture, int type);

    using engine::Sprite::init;
    // Draws three numbers from MT_rand: the sway phase, the rising speed, the duration.
    virtual bool init(engine::Texture* texture, int type);
    void update(float dt) override;

    float getElapsed() const { return elapsed_; }
    // Radians.
    float getPhase() const { return phase_; }
    // Points per second.
    const engine::Point& getVelocity() const { return velocity_; }

  private:
    float elapsed_ = 0;
    float phase_ = 0;
    engine::Point velocity_;
};
