/*
 * Turns an index into a velocity once, then moves by update() while actions handle size, fade and
 * removal.
 */
#include "game/stages/stage22/cloud_gas_sprite.h"

#include <cmath>

#include "engine/actions/actions.h"

namespace {
constexpr float kLargeScale = 1.5f;
constexpr float kSmallScale = 1;
constexpr float kPulseSeconds = 1.0f / 3.0f;
constexpr float kFadeDelay = 1.0f / 6.0f;
constexpr float kFadeSeconds = 5.0f / 6.0f;
}  // namespace

bool CloudGasSprite::init(engine::Texture* texture, int index) {
    if (!texture || !initWithTexture(texture, kPuffRect)) return false;
    const float angle = engine::degreesToRadians(kDirectionStep * static_cast<float>(index));
    velocity_ = {kSpeed * std::cos(angle), kSpeed * std::sin(angle)};
    setScale(kLargeScale);
    // Both sequences start together. The pulses would take 4/3 s, but the other one removes the
    // puff after 1/6 + 5/6 = 1 s, when three are done.
    runAction(engine::Spawn::create(
        engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kSmallScale),
                                 engine::ScaleTo::create(kPulseSeconds, kLargeScale),
                                 engine::ScaleTo::create(kPulseSeconds, kSmallScale),
                                 engine::ScaleTo::create(kPulseSeconds, kLargeScale)),
        engine::Sequence::create(engine::DelayTime::create(kFadeDelay),
                                 engine::FadeOut::create(kFadeSeconds),
                                 engine::RemoveSelf::create())));
    scheduleUpdate();
    return true;
}

void CloudGasSprite::update(float dt) {
    elapsed_ += dt;
    // Set from the total time, not added up, so a position given from outside is overwritten;
    // index 2 stands at (0, 128) after 0.5 s.
    setPosition(velocity_ * elapsed_);
}
