#pragma once

#include "engine/scene/sprite.h"

namespace stage20 {

// The energy ball under the finger. It pulses between scale 0.7 and 1.0 once a second, peaking
// 0.25 s after it is shown; once shot it keeps its scale and becomes the beam's head, with a tail
// trailing to its left.
class Beam : public engine::Sprite {
  public:
    static constexpr engine::Rect kBallRect{360, 40, 152, 152};
    static constexpr engine::Rect kHeadRect{124, 352, 512, 160};
    static constexpr engine::Rect kTailRect{0, 351, 367, 161};
    // Points of radius at scale 1.
    static constexpr float kRadius = 65;

    // Autoreleased; null when the sheet cannot be loaded.
    static Beam* create();
    bool init() override;

    // The scale at the moment of the shot; 0 before it.
    virtual float getShootScale() const { return shootScale_; }
    virtual void setShootScale(float scale) { shootScale_ = scale; }
    // Showing a hidden ball restarts its pulse.
    void setVisible(bool visible) override;
    void update(float dt) override;

    // Stops the pulse and turns the ball into the beam's head.
    void shoot();
    // Points, at the current scale.
    float getBeamRadius() const { return getScale() * kRadius; }
    float getChargeRate() const { return getScale(); }
    float getPulseTime() const { return pulseTime_; }

  private:
    float pulseTime_ = 0;
    float shootScale_ = 0;
    engine::Sprite* tail_ = nullptr;
};

}  // namespace stage20
