/*
 * These wrappers bend the progress of another interval action, which still does the work on the
 * node. Start and stop are forwarded to the inner action, and each update passes it the result of
 * the virtual ease(t). The wrapper must be started before it is updated, because that is how the
 * inner action gets its target.
 */
#include "engine/actions/action_ease.h"

#include <cmath>

#include "engine/base/log.h"

namespace engine {
namespace {
// Null when the inner action has no reverse or the reverse is not an interval action; each caller
// then returns null as well.
ActionInterval* reversedInner(const ActionInterval* inner) {
    return dynamic_cast<ActionInterval*>(inner->reverse());
}
}  // namespace

bool ActionEase::init(ActionInterval* action) {
    if (!action) {
        logWarning("ease: no action to ease");
        return false;
    }
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (target_) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    inner_->update(ease(t));
}

bool EaseRateAction::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return ActionEase::init(action);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return engine::create<EaseIn>(action, rate);
}
EaseIn* EaseIn::clone() const {
    // The inner action is cloned too, since it keeps the start state of a single run.
    return create(inner_->clone(), rate_);
}
EaseRateAction* EaseIn::reverse() const {
    ActionInterval* r = reversedInner(inner_);
    return r ? EaseOut::create(r, rate_) : nullptr;
}
float EaseIn::ease(float t) const {
    return std::pow(t, rate_);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return engine::create<EaseOut>(action, rate);
}
EaseOut* EaseOut::clone() const {
    return create(inner_->clone(), rate_);
}
EaseRateAction* EaseOut::reverse() const {
    ActionInterval* r = reversedInner(inner_);
    return r ? EaseIn::create(r, rate_) : nullptr;
}
float EaseOut::ease(float t) const {
    return std::pow(t, 1 / rate_);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return engine::create<EaseInOut>(action, rate);
}
EaseInOut* EaseInOut::clone() const {
    return create(inner_->clone(), rate_);
}
EaseInOut* EaseInOut::reverse() const {
    ActionInterval* r = reversedInner(inner_);
    return r ? create(r, rate_) : nullptr;
}
float EaseInOut::ease(float t) const {
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; the two halves meet at 0.5.
    const float twice = t * 2;
    if (twice < 1) return 0.5f * std::pow(twice, rate_);
    return 1 - 0.5f * std::pow(2 - twice, rate_);
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    return engine::create<EaseExponentialOut>(action);
}
EaseExponentialOut* EaseExponentialOut::clone() const {
    return create(inner_->clone());
}
float EaseExponentialOut::ease(float t) const {
    // At t = 1 the formula alone gives about 0.999, which would leave the inner action short of
    // its end.
    return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
}

}  // namespace engine
