/*
 * Plays actions in order on one timeline. init() turns the durations into running end times, and
 * step() and update() both reduce to a time in seconds for updateAt(). That walks forward from
 * current_, starting, completing and stopping actions until it meets one that is still under way.
 * It never moves back to a completed action; only startWithTarget() resets the position.
 */
#include "engine/actions/sequence.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return engine::create<Sequence>(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return engine::create<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    float end = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            logWarning("Sequence: a null action was left out");
            continue;
        }
        actions_.emplace_back(action);
        end += action->getDuration();
        // Durations 1, 0 and 2 give the ends 1, 1 and 3.
        ends_.push_back(end);
    }
    return initWithDuration(end);
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : actions_) copies.push_back(action->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        // One action without a reverse makes the whole result null, as leaving it out would change
        // the timing.
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the current action can be running: earlier ones have been stopped and later ones not
    // yet started.
    if (target_ && currentStarted_ && current_ < actions_.size()) {
        currentStarted_ = false;
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

void Sequence::step(float dt) {
    // Measured in seconds rather than through progress, so a boundary is met exactly when the
    // elapsed time reaches it.
    advance(dt);
    updateAt(std::min(elapsed_, duration_));
}

void Sequence::update(float t) {
    // At the end duration_ itself is used, so the last action is not kept short by a rounded
    // product.
    updateAt(t >= 1 ? duration_ : t * duration_);
}

void Sequence::updateAt(float now) {
    RetainGuard keepAlive(this);
    while (target_ && current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            currentStarted_ = true;
            action->startWithTarget(target_);
        }
        const float begin = beginOf(current_);
        // With ends 1, 1 and 3 and now at 2, the first two actions complete in this call and the
        // third gets (2 - 1) / (3 - 1) = 0.5. An instant action reached at its boundary fails this
        // test, so its zero length is not divided by.
        if (now < ends_[current_]) {
            action->update(std::clamp((now - begin) / (ends_[current_] - begin), 0.0f, 1.0f));
            return;
        }
        action->update(1);
        if (!target_) return;  // the action's callback stopped this sequence
        // The position moves on before the action is stopped, so a stop() of the sequence made
        // from within that call does not stop the same action again.
        currentStarted_ = false;
        ++current_;
        action->stop();
    }
}

}  // namespace engine
