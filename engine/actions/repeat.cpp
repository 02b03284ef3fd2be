/*
 * Repeats an action a set number of times or without end. Repeat turns elapsed time or progress
 * into a count of rounds, and updateRounds() finishes, stops and restarts the inner action until
 * it has caught up with that count. RepeatForever steps its inner action directly and restarts it
 * when it is done. Both check target_ after running the inner action, because a callback in it may
 * have stopped them.
 */
#include "engine/actions/repeat.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return engine::create<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        logWarning("Repeat: no action to repeat");
        return false;
    }
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const {
    // The inner action is cloned too, since it holds running state that two repeats must not
    // share.
    return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    // With times_ 0 the inner action is never started, so stop() must not stop it either.
    innerRunning_ = times_ > 0;
    if (innerRunning_) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (target_ && innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::step(float dt) {
    advance(dt);
    const float d = inner_->getDuration();
    // A round without duration would divide by zero, so all rounds are run at once. At the end
    // times_ is passed as it is, so rounding in the division cannot leave the last round
    // unfinished.
    if (d <= 0 || elapsed_ >= duration_) {
        updateRounds(static_cast<float>(times_));
    } else {
        updateRounds(elapsed_ / d);
    }
}

void Repeat::update(float t) {
    updateRounds(t >= 1 ? static_cast<float>(times_) : t * static_cast<float>(times_));
}

void Repeat::updateRounds(float rounds) {
    RetainGuard keepAlive(this);
    // One long step may finish several rounds. With a 0.5 s action repeated 3 times, 1.2 s elapsed
    // is 2.4 rounds: two are completed here and the third is then updated at 0.4.
    while (target_ && completed_ < times_ && rounds >= static_cast<float>(completed_ + 1)) {
        inner_->update(1);
        if (!target_) return;  // the action's callback stopped this repeat
        innerRunning_ = false;
        inner_->stop();
        if (++completed_ < times_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
    }
    if (target_ && innerRunning_) {
        inner_->update(std::clamp(rounds - static_cast<float>(completed_), 0.0f, 1.0f));
    }
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return engine::create<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        logWarning("RepeatForever: no action to repeat");
        return false;
    }
    inner_ = action;
    return true;
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (target_) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    RetainGuard keepAlive(this);
    inner_->step(dt);
    if (!target_ || !inner_->isDone()) return;
    // The time past the end of this round is the first time of the next one.
    const float over = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    // A round without duration waits for the next step() here; going on would run it a second time
    // in the same frame.
    if (inner_->getDuration() <= 0) return;
    inner_->step(0);
    // The step of 0 may itself run a callback that stops this action, so target_ is checked again.
    if (target_ && over > 0) inner_->step(over);
}

}  // namespace engine
