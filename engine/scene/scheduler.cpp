/*
 * Keeps two flat lists, per-frame updates and interval timers, and walks both once per tick.
 * byTarget_ maps a node to its indices in those lists, so per-node calls need no full scan.
 * Removal just sets a flag; the entries are erased later, outside a tick, when enough of them are
 * flagged, and the index is then rebuilt. That keeps positions stable while update() runs
 * callbacks that may themselves schedule or unschedule.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/base/guarded_call.h"
#include "engine/scene/action_manager.h"

namespace engine {

void Scheduler::markRemoved(bool& removed) {
    // The early return counts an entry once even if it is unscheduled twice, so removedCount_
    // equals the number of flagged entries still in the two lists.
    if (removed) return;
    removed = true;
    ++removedCount_;
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    Entries& entries = byTarget_[target];
    for (uint32_t i : entries.updates) {
        // A live entry stays as it is, so a second call does not change its paused flag.
        if (!updates_[i].removed) return;
    }
    entries.updates.push_back(static_cast<uint32_t>(updates_.size()));
    // The stamp holds back entries made by callbacks: one added in tick 7 carries 7 and is skipped
    // until tick 8. Outside a tick 0 is stored, which matches no running tick because update()
    // increments tick_ first.
    updates_.push_back({target, paused, false, inTick_ ? tick_ : 0});
}

void Scheduler::unscheduleUpdate(Node* target) {
    auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return;
    for (uint32_t i : found->second.updates) markRemoved(updates_[i].removed);
    found->second.updates.clear();
    // Compaction may rebuild byTarget_, so `found` must not be used after this.
    compactIfSparse();
}

bool Scheduler::hasUpdate(const Node* target) const {
    auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return false;
    return std::any_of(found->second.updates.begin(), found->second.updates.end(),
                       [&](uint32_t i) { return !updates_[i].removed; });
}

void Scheduler::schedule(Node* target, SEL_SCHEDULE selector, float interval, bool paused) {
    Entries& entries = byTarget_[target];
    for (uint32_t i : entries.timers) {
        Timer& t = timers_[i];
        if (t.selector == selector && !t.removed) {
            // Rescheduling changes the interval alone; elapsed time, arming and the paused flag
            // carry on.
            t.interval = interval;
            return;
        }
    }
    entries.timers.push_back(static_cast<uint32_t>(timers_.size()));
    timers_.push_back({target, selector, interval, 0, false, paused, false, inTick_ ? tick_ : 0});
}

void Scheduler::unschedule(Node* target, SEL_SCHEDULE selector) {
    auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return;
    for (uint32_t i : found->second.timers) {
        if (timers_[i].selector == selector) markRemoved(timers_[i].removed);
    }
    compactIfSparse();
}

bool Scheduler::isScheduled(const Node* target, SEL_SCHEDULE selector) const {
    auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return false;
    return std::any_of(found->second.timers.begin(), found->second.timers.end(), [&](uint32_t i) {
        return timers_[i].selector == selector && !timers_[i].removed;
    });
}

void Scheduler::unscheduleAll(Node* target) {
    auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return;
    for (uint32_t i : found->second.updates) markRemoved(updates_[i].removed);
    for (uint32_t i : found->second.timers) markRemoved(timers_[i].removed);
    // Dropping the key now matters during a tick, when compaction waits: a new node at the same
    // address starts with no old entries.
    byTarget_.erase(found);
    compactIfSparse();
}

void Scheduler::unscheduleEverything() {
    for (Update& u : updates_) markRemoved(u.removed);
    for (Timer& t : timers_) markRemoved(t.removed);
    byTarget_.clear();
    compactIfSparse();
}

void Scheduler::pauseTarget(Node* target) {
    auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return;
    for (uint32_t i : found->second.updates) updates_[i].paused = true;
    for (uint32_t i : found->second.timers) timers_[i].paused = true;
}

void Scheduler::resumeTarget(Node* target) {
    auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return;
    for (uint32_t i : found->second.updates) updates_[i].paused = false;
    for (uint32_t i : found->second.timers) timers_[i].paused = false;
}

void Scheduler::update(float dt) {
    inTick_ = true;
    ++tick_;
    if (actionManager_) actionManager_->update(dt);

    for (size_t i = 0; i < updates_.size(); ++i) {
        // A copy, since the callback may schedule something and reallocate updates_.
        const Update u = updates_[i];
        if (u.removed || u.paused || u.tick == tick_) continue;
        RetainGuard keep(u.target);
        guardedCall("an update", [&] { u.target->update(dt); });
    }

    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer& t = timers_[i];
        if (t.removed || t.paused || t.tick == tick_) continue;
        // The first pass only starts the clock. With interval 0.5 and dt 0.25, the first tick
        // arms, the second reaches 0.25 and the third fires with 0.5.
        if (!t.armed) {
            t.armed = true;
            t.elapsed = 0;
            continue;
        }
        t.elapsed += dt;
        if (t.elapsed < t.interval) continue;
        // Everything the call needs is copied and the timer reset beforehand, because `t` dangles
        // if the callback grows timers_. Overshoot is passed on in `elapsed` but not carried into
        // the next interval.
        const float elapsed = t.elapsed;
        t.elapsed = 0;
        Node* target = t.target;
        const SEL_SCHEDULE selector = t.selector;
        RetainGuard keep(target);
        guardedCall("a timer", [&] { (target->*selector)(elapsed); });
    }

    inTick_ = false;
    compactIfSparse();
}

void Scheduler::compactIfSparse() {
    if (inTick_ || removedCount_ == 0) return;
    // With 7 entries, 3 removed (6 < 7) wait and 4 removed (8 >= 7) trigger the rebuild.
    if (removedCount_ * 2 >= updates_.size() + timers_.size()) compact();
}

void Scheduler::compact() {
    // erase_if keeps the survivors' order, and so the calling order, but shifts their indices;
    // hence the full rebuild of byTarget_ below.
    std::erase_if(updates_, [](const Update& u) { return u.removed; });
    std::erase_if(timers_, [](const Timer& t) { return t.removed; });
    removedCount_ = 0;
    byTarget_.clear();
    for (uint32_t i = 0; i < updates_.size(); ++i)
        byTarget_[updates_[i].target].updates.push_back(i);
    for (uint32_t i = 0; i < timers_.size(); ++i) byTarget_[timers_[i].target].timers.push_back(i);
}

}  // namespace engine
