#pragma once

#include "engine/base/geometry.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"

// One puff of a CloudGasEffect: it flies straight out from the cloud's centre at 256 points
// per second, pulsing in size, and fades out and removes itself after 1 s.
// Made through create<CloudGasSprite>(texture, index).
class CloudGasSprite : public engine::Sprite {
  public:
    static constexpr engine::Rect kPuffRect{0, 152, 96, 80};
    static constexpr float kSpeed = 256;
    static constexpr float kDirectionStep = 45;  // degrees per index

    using engine::Sprite::init;
    // `index` 0 flies to the right; each further index turns 45° anticlockwise.
    virtual bool init(engine::Texture* texture, int index);
    void update(float dt) override;

    float getElapsed() const { return elapsed_; }
    // Points per second.
    const engine::Point& getVelocity() const { return velocity_; }

  private:
    engine::Point velocity_;
    float elapsed_ = 0;
};
