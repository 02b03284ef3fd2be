/*
 * Moves a puff by formula: init() draws its random values once, and update() computes the position
 * from the total time elapsed, replacing any position set from outside. Growth and fading run
 * beside this as actions.
 */
#include "game/effects/gas_sprite.h"

#include <cmath>
#include <cstdint>

#include "engine/actions/actions.h"
#include "engine/base/ref.h"
#include "game/util/mersenne_twister.h"

namespace {
constexpr engine::Rect kPuffRect{0, 0, 168, 248};
constexpr float kStartScale = 0.5f;
constexpr float kSwayRate = 1.5f * 3.14159265f;

float driftFor(int type) {
    if (type == 1) return 60;
    if (type == 2) return 90;
    return 0;
}

float randomPhase() {
    const uint32_t r = MT_rand();
    // Whole degrees from 0 to 6; the unsigned product may wrap, which only changes which of them
    // is drawn.
    return engine::degreesToRadians(static_cast<float>((r * 45u) % 7u));
}

float randomRise() {
    // Gives 128 to 255.5, in steps of a half.
    return static_cast<float>((MT_rand() % 256u) + 256u) / 2.0f;
}

// Whole seconds; always 1, as the draw only picks within [1, 2).
float randomDuration() {
    return static_cast<float>(((MT_rand() % 60u) + 60u) / 60u);
}
}  // namespace

GasSprite* GasSprite::create(engine::Texture* texture, int type) {
    return engine::create<GasSprite>(texture, type);
}

bool GasSprite::init(engine::Texture* texture, int type) {
    if (!initWithTexture(texture, kPuffRect)) return false;
    // Phase, rise and duration are drawn in this order; changing it would change the puff that a
    // given seed produces.
    phase_ = randomPhase();
    setScale(kStartScale);
    velocity_ = {driftFor(type), randomRise()};
    const float duration = randomDuration();
    runAction(engine::Spawn::create(engine::ScaleTo::create(duration, 1.0f),
                                    engine::FadeOut::create(duration)));
    scheduleUpdate();
    return true;
}

void GasSprite::update(float dt) {
    elapsed_ += dt;
    const float t = elapsed_;
    // With so small a phase the sway starts near +24 and is near -24 after 2/3 s.
    setPosition(t * velocity_.x + kSway * std::cos(t * kSwayRate + phase_), t * velocity_.y);
}
