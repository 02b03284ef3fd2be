/*
 * Pulses a ball until shoot() stores the current scale; a nonzero shootScale_ then holds update()
 * off, and the sprite becomes the head that carries the tail.
 */
#include "game/stages/stage20/beam.h"

#include <cmath>
#include <numbers>

#include "game/stages/stage20/sheet.h"

namespace stage20 {

Beam* Beam::create() {
    return engine::create<Beam>();
}

bool Beam::init() {
    if (!initWithFile(kSheet, kBallRect)) return false;
    setCascadeOpacityEnabled(true);
    scheduleUpdate();
    return true;
}

void Beam::setVisible(bool visible) {
    if (!isVisible() && visible) pulseTime_ = 0;
    Sprite::setVisible(visible);
}

void Beam::update(float dt) {
    if (shootScale_ != 0) return;
    pulseTime_ += dt;
    const float wave = std::sin(2 * std::numbers::pi_v<float> * std::fmod(pulseTime_, 360.0f));
    // Maps the wave from -1..1 onto 0.7..1.0: at 0 s the scale is 0.85, at 0.25 s 1.0 and at 0.75
    // s 0.7.
    setScale(0.7f + 0.3f * (wave + 1) / 2);
}

void Beam::shoot() {
    shootScale_ = getScale();
    setTextureRect(kHeadRect);
    setAnchorPoint({308.0f / 512.0f, 0.5f});
    if (tail_) return;
    tail_ = engine::Sprite::create(kSheet, kTailRect);
    if (!tail_) return;
    tail_->setAnchorPoint({1, 0.5f});
    tail_->setPosition(0, 80);
    addChild(tail_);
}

}  // namespace stage20
