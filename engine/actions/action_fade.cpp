/*
 * Opacity fades share one linear interpolation, and the in and out kinds only fix its end value at
 * 255 or 0. The starting opacity is read from the node at each start.
 */
#include "engine/actions/action_fade.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return engine::create<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const {
    return create(duration_, to_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    const float value = from_ + (static_cast<float>(to_) - from_) * t;
    // Halfway from 255 to 0 the value is 127.5, stored as 127. The clamp keeps the cast in byte
    // range if t leaves 0 to 1.
    target_->setOpacity(static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)));
}

FadeIn* FadeIn::create(float duration) {
    return engine::create<FadeIn>(duration);
}
FadeIn* FadeIn::clone() const {
    return create(duration_);
}
// The reverse fades to 0, not back to the opacity the node had before.
ActionInterval* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    return engine::create<FadeOut>(duration);
}
FadeOut* FadeOut::clone() const {
    return create(duration_);
}
ActionInterval* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

}  // namespace engine
