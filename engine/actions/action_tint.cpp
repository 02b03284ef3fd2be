/*
 * Moves a node's colour towards to_: startWithTarget() reads the starting colour and update()
 * blends from it by progress.
 */
#include "engine/actions/action_tint.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/node.h"

namespace engine {
namespace {
uint8_t mix(uint8_t from, uint8_t to, float t) {
    const float value = from + (static_cast<float>(to) - from) * t;
    // Clamped because progress outside 0 to 1 can leave the byte range: 10 to 250 at 1.2 gives
    // 298, stored as 255.
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}
}  // namespace

TintTo* TintTo::create(float duration, const Color3B& color) {
    return engine::create<TintTo>(duration, color);
}

bool TintTo::init(float duration, const Color3B& color) {
    to_ = color;
    return initWithDuration(duration);
}

TintTo* TintTo::clone() const {
    return create(duration_, to_);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start, so a clone needs only the duration and to_.
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor({mix(from_.r, to_.r, t), mix(from_.g, to_.g, t), mix(from_.b, to_.b, t)});
}

}  // namespace engine
