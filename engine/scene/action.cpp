/*
 * Turns per-frame steps into update(t) calls. startWithTarget resets an action so that it can run
 * again, step moves it on, and isDone tells the caller when to stop.
 */
#include "engine/scene/action.h"

#include <algorithm>
#include <cfloat>

namespace engine {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

bool ActionInterval::initWithDuration(float duration) {
    duration_ = duration > 0 ? duration : 0;
    elapsed_ = 0;
    firstTick_ = true;
    return true;
}

bool ActionInterval::isDone() const {
    // Without the firstTick_ test an action of duration 0 would be done before its first step.
    // With duration 1 and dt 0.5 the steps give 0, 0.5 and 1, then it is done.
    return !firstTick_ && elapsed_ >= duration_;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

void ActionInterval::advance(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
}

float ActionInterval::progress() const {
    // Also avoids 0 / 0.
    if (duration_ <= FLT_EPSILON) return 1.0f;
    return std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
}

void ActionInterval::step(float dt) {
    advance(dt);
    update(progress());
}

}  // namespace engine
