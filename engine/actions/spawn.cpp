/*
 * Runs actions in parallel on one target. All are started together, and step() and update() both
 * pass a time in seconds to updateAt(), which gives each unfinished action its own share of
 * progress. completed_ runs parallel to actions_ and marks those already stopped, so that neither
 * a later update nor stop() touches them again.
 */
#include "engine/actions/spawn.h"

#include <algorithm>

#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/base/log.h"

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return engine::create<Spawn>(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return engine::create<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            logWarning("Spawn: a null action was left out");
            continue;
        }
        actions_.emplace_back(action);
        longest = std::max(longest, action->getDuration());
    }
    // Sized after the loop, so that skipped null entries leave the flags and actions_ with the
    // same indexes.
    completed_.assign(actions_.size(), false);
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : actions_) copies.push_back(action->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    // Reversed, the shorter actions must end with the longest one: they wait first.
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& action : actions_) {
        FiniteTimeAction* r = action->reverse();
        if (!r) return nullptr;
        // With actions of 1 s and 3 s, the reversed short one waits 2 s and then runs for 1 s,
        // ending together with the long one. An action as long as the spawn needs no wait and is
        // used directly.
        const float wait = duration_ - action->getDuration();
        reversed.push_back(wait > 0 ? Sequence::create(DelayTime::create(wait), r) : r);
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared on each start, so a spawn run again, as inside a repeat, updates all its actions
    // once more.
    completed_.assign(actions_.size(), false);
    for (auto& action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
    if (target_) {
        for (size_t i = 0; i < actions_.size(); ++i) {
            if (completed_[i]) continue;
            // Marked before the call, so a nested stop() passes over this action.
            completed_[i] = true;
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::step(float dt) {
    advance(dt);
    updateAt(std::min(elapsed_, duration_));
}

void Spawn::update(float t) {
    updateAt(t >= 1 ? duration_ : t * duration_);
}

void Spawn::updateAt(float now) {
    RetainGuard keepAlive(this);
    // target_ is tested on each turn because an update of one action may stop the spawn; the rest
    // must then not be updated.
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (completed_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        const float d = action->getDuration();
        // At 1.5 s a 1 s action is completed and a 3 s one gets 0.5. An action of duration 0
        // completes on the first update and is never divided by.
        if (now < d) {
            action->update(std::clamp(now / d, 0.0f, 1.0f));
            continue;
        }
        action->update(1);
        if (!target_) return;  // the action's callback stopped this spawn
        completed_[i] = true;
        action->stop();
    }
}

}  // namespace engine
