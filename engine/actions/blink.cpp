/*
 * Switches a node's visibility by progress, and puts back the visibility found at start when
 * stopped.
 */
#include "engine/actions/blink.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {

Blink* Blink::create(float duration, unsigned times) {
    return engine::create<Blink>(duration, times);
}

bool Blink::init(float duration, unsigned times) {
    times_ = times;
    return initWithDuration(duration);
}

Blink* Blink::clone() const {
    return create(duration_, times_);
}
Blink* Blink::reverse() const {
    return create(duration_, times_);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::stop() {
    // With times_ 2, progress 1 leaves a remainder of 0, which hides the target, so the end relies
    // on this restore.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target_ || times_ == 0) return;
    // With times_ 2 a slice is 0.5: progress 0.2 hides, 0.3 shows.
    const float slice = 1.0f / static_cast<float>(times_);
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

}  // namespace engine
