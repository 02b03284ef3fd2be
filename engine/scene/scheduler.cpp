#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/base/guarded_call.h"
#include "engine/scene/action_manager.h"

namespace engine {

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    for (Update& u : updates_) {
        if (u.target == target && !u.removed) return;
    }
    updates_.push_back({target, paused, false, inTick_ ? tick_ : 0});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (Update& u : updates_) {
        if (u.target == target) u.removed = true;
    }
    if (!inTick_) compact();
}

bool Scheduler::hasUpdate(const Node* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [&](const Update& u) { return u.target == target && !u.removed; });
}

void Scheduler::schedule(Node* target, SEL_SCHEDULE selector, float interval, bool paused) {
    for (Timer& t : timers_) {
        if (t.target == target && t.selector == selector && !t.removed) {
            t.interval = interval;
            return;
        }
    }
    timers_.push_back({target, selector, interval, 0, false, paused, false, inTick_ ? tick_ : 0});
}

void Scheduler::unschedule(Node* target, SEL_SCHEDULE selector) {
    for (Timer& t : timers_) {
        if (t.target == target && t.selector == selector) t.removed = true;
    }
    if (!inTick_) compact();
}

bool Scheduler::isScheduled(const Node* target, SEL_SCHEDULE selector) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
        return t.target == target && t.selector == selector && !t.removed;
    });
}

void Scheduler::unscheduleAll(Node* target) {
    for (Update& u : updates_) {
        if (u.target == target) u.removed = true;
    }
    for (Timer& t : timers_) {
        if (t.target == target) t.removed = true;
    }
    if (!inTick_) compact();
}

void Scheduler::unscheduleEverything() {
    for (Update& u : updates_) u.removed = true;
    for (Timer& t : timers_) t.removed = true;
    if (!inTick_) compact();
}

void Scheduler::pauseTarget(Node* target) {
    for (Update& u : updates_) {
        if (u.target == target) u.paused = true;
    }
    for (Timer& t : timers_) {
        if (t.target == target) t.paused = true;
    }
}

void Scheduler::resumeTarget(Node* target) {
    for (Update& u : updates_) {
        if (u.target == target) u.paused = false;
    }
    for (Timer& t : timers_) {
        if (t.target == target) t.paused = false;
    }
}

void Scheduler::update(float dt) {
    inTick_ = true;
    ++tick_;
    if (actionManager_) actionManager_->update(dt);

    for (size_t i = 0; i < updates_.size(); ++i) {
        const Update u = updates_[i];
        if (u.removed || u.paused || u.tick == tick_) continue;
        RetainGuard keep(u.target);
        guardedCall("an update", [&] { u.target->update(dt); });
    }

    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer& t = timers_[i];
        if (t.removed || t.paused || t.tick == tick_) continue;
        if (!t.armed) {
            t.armed = true;
            t.elapsed = 0;
            continue;
        }
        t.elapsed += dt;
        if (t.elapsed < t.interval) continue;
        const float elapsed = t.elapsed;
        t.elapsed = 0;
        Node* target = t.target;
        const SEL_SCHEDULE selector = t.selector;
        RetainGuard keep(target);
        guardedCall("a timer", [&] { (target->*selector)(elapsed); });
    }

    inTick_ = false;
    compact();
}

void Scheduler::compact() {
    std::erase_if(updates_, [](const Update& u) { return u.removed; });
    std::erase_if(timers_, [](const Timer& t) { return t.removed; });
}

}  // namespace engine
