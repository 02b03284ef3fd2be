/*
 * Tracks the fingers that are down and passes their events to the registered handlers, first the
 * targeted list and then the standard one. handleTouch is the way in: it keeps one Touch per
 * finger and calls dispatch, which walks both lists by index. A callback may itself add or remove
 * handlers, so while dispatching_ is above zero additions wait in pending_ and removals only empty
 * their entry; the end of the outermost dispatch settles both. Delegates and dispatchers also
 * record each other, so either side can be destroyed first.
 */
#include "engine/input/touch_dispatcher.h"

#include <algorithm>

#include "engine/base/guarded_call.h"
#include "engine/base/ref.h"

namespace engine {
namespace {
template <class D>
Ref* asRef(D* delegate) {
    // A cross-cast: the delegate types and Ref need not be related, so only the object's run-time
    // type can tell whether it is also a Ref.
    return dynamic_cast<Ref*>(delegate);
}
}  // namespace

TargetedTouchDelegate::~TargetedTouchDelegate() {
    // Walks a copy, because removeDelegate calls unlink, which erases from the very dispatchers_
    // list being read.
    for (TouchDispatcher* d : std::vector<TouchDispatcher*>(dispatchers_)) d->removeDelegate(this);
}

StandardTouchDelegate::~StandardTouchDelegate() {
    for (TouchDispatcher* d : std::vector<TouchDispatcher*>(dispatchers_)) d->removeDelegate(this);
}

TouchDispatcher::~TouchDispatcher() {
    // Unlinks the surviving delegates, whose destructors would otherwise call removeDelegate on a
    // dispatcher that is gone.
    removeAllDelegates();
    for (auto& [id, finger] : touches_) finger.touch->release();
}

template <class D>
void TouchDispatcher::link(D* d) {
    // A dispatcher is listed once however often the delegate is added, which matches
    // insertTargeted and insertStandard ignoring a second registration.
    if (d &&
        std::find(d->dispatchers_.begin(), d->dispatchers_.end(), this) == d->dispatchers_.end())
        d->dispatchers_.push_back(this);
}

template <class D>
void TouchDispatcher::unlink(D* d) {
    if (d) std::erase(d->dispatchers_, this);
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    // Linked at once, even when the addition has to wait: a delegate destroyed before the dispatch
    // ends then still takes its entry out of pending_.
    link(delegate);
    if (dispatching_) {
        pending_.push_back({true, delegate, nullptr, priority, swallowsTouches});
        return;
    }
    insertTargeted(delegate, priority, swallowsTouches);
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    link(delegate);
    if (dispatching_) {
        pending_.push_back({true, nullptr, delegate, priority, false});
        return;
    }
    insertStandard(delegate, priority);
}

void TouchDispatcher::removeDelegate(TargetedTouchDelegate* delegate) {
    // An addition still waiting has to go too, or applyPending would register the delegate after
    // its removal.
    std::erase_if(pending_, [&](const Pending& p) { return p.add && p.targeted == delegate; });
    eraseTargeted(delegate);
    unlink(delegate);
}

void TouchDispatcher::removeDelegate(StandardTouchDelegate* delegate) {
    std::erase_if(pending_, [&](const Pending& p) { return p.add && p.standard == delegate; });
    eraseStandard(delegate);
    unlink(delegate);
}

void TouchDispatcher::removeAllDelegates() {
    // Waiting delegates were linked when they were queued, so they need unlinking as well as those
    // in the two lists.
    for (const Pending& p : pending_) {
        unlink(p.targeted);
        unlink(p.standard);
    }
    for (const Targeted& t : targeted_) unlink(t.delegate);
    for (const Standard& st : standard_) unlink(st.delegate);
    pending_.clear();
    if (dispatching_) {
        // The walk in progress reads the lists by index: leave them in place, emptied.
        for (Targeted& t : targeted_) t.delegate = nullptr;
        for (Standard& st : standard_) st.delegate = nullptr;
        // Set to the full size rather than added to, since some entries may already have been
        // emptied and counted during this dispatch. delegateCount then comes to 0.
        goneTargeted_ = targeted_.size();
        goneStandard_ = standard_.size();
        return;
    }
    targeted_.clear();
    standard_.clear();
    goneTargeted_ = goneStandard_ = 0;
}

bool TouchDispatcher::hasTargetedDelegate(const TargetedTouchDelegate* delegate) const {
    // Null needs its own answer: emptied entries hold a null delegate, and a waiting standard
    // handler has a null `targeted`, so a search for null could find a match.
    if (!delegate) return false;
    return std::any_of(targeted_.begin(), targeted_.end(),
                       [&](const Targeted& t) { return t.delegate == delegate; }) ||
           std::any_of(pending_.begin(), pending_.end(),
                       [&](const Pending& p) { return p.targeted == delegate; });
}

bool TouchDispatcher::hasStandardDelegate(const StandardTouchDelegate* delegate) const {
    if (!delegate) return false;
    return std::any_of(standard_.begin(), standard_.end(),
                       [&](const Standard& s) { return s.delegate == delegate; }) ||
           std::any_of(pending_.begin(), pending_.end(),
                       [&](const Pending& p) { return p.standard == delegate; });
}

void TouchDispatcher::insertTargeted(TargetedTouchDelegate* d, int priority, bool swallows) {
    // A delegate already in the list keeps its old priority and swallow setting; to change them,
    // remove it and add it again.
    if (std::any_of(targeted_.begin(), targeted_.end(),
                    [&](const Targeted& t) { return t.delegate == d; }))
        return;
    Targeted entry{d, priority, swallows, nextSerial_++, {}, asRef(d)};
    // Ascending priority; within one priority the newest first.
    auto at = std::find_if(targeted_.begin(), targeted_.end(),
                           [&](const Targeted& t) { return t.priority >= priority; });
    // With priorities -1, 0, 0, 5 in the list, a new 0 stops at the first entry that is >= 0 and
    // goes in at index 1, ahead of both older zeros.
    targeted_.insert(at, std::move(entry));
}

void TouchDispatcher::insertStandard(StandardTouchDelegate* d, int priority) {
    if (std::any_of(standard_.begin(), standard_.end(),
                    [&](const Standard& s) { return s.delegate == d; }))
        return;
    Standard entry{d, priority, nextSerial_++, asRef(d)};
    auto at = std::find_if(standard_.begin(), standard_.end(),
                           [&](const Standard& s) { return s.priority >= priority; });
    standard_.insert(at, entry);
}

// During a dispatch an entry is only emptied, so the walk can go on by index; the emptied
// entries are swept when the outermost dispatch ends.
void TouchDispatcher::eraseTargeted(TargetedTouchDelegate* d) {
    if (!d) return;
    if (!dispatching_) {
        std::erase_if(targeted_, [&](const Targeted& t) { return t.delegate == d; });
        return;
    }
    for (Targeted& t : targeted_) {
        if (t.delegate != d) continue;
        t.delegate = nullptr;
        // The claims go with the delegate, so the emptied entry holds no touch pointers while it
        // waits for sweep.
        t.claimed.clear();
        ++goneTargeted_;
    }
}

void TouchDispatcher::eraseStandard(StandardTouchDelegate* d) {
    if (!d) return;
    if (!dispatching_) {
        std::erase_if(standard_, [&](const Standard& s) { return s.delegate == d; });
        return;
    }
    for (Standard& st : standard_) {
        if (st.delegate != d) continue;
        st.delegate = nullptr;
        ++goneStandard_;
    }
}

void TouchDispatcher::sweep() {
    if (goneTargeted_)
        std::erase_if(targeted_, [](const Targeted& t) { return t.delegate == nullptr; });
    if (goneStandard_)
        std::erase_if(standard_, [](const Standard& s) { return s.delegate == nullptr; });
    goneTargeted_ = goneStandard_ = 0;
}

void TouchDispatcher::applyPending() {
    std::vector<Pending> pending;
    // Taken in the order they were queued, so of two additions with equal priority the later one
    // ends up in front, just as with direct calls.
    pending.swap(pending_);
    for (const Pending& p : pending) {
        if (p.targeted) insertTargeted(p.targeted, p.priority, p.swallows);
        if (p.standard) insertStandard(p.standard, p.priority);
    }
}

namespace {
// Began is absent here because deliverTargeted makes that call itself: it needs the handler's
// answer.
void callTargeted(TargetedTouchDelegate* d, TouchDispatcher::Phase phase, Touch* touch) {
    using Phase = TouchDispatcher::Phase;
    guardedCall("a touch handler", [&] {
        if (phase == Phase::Moved) d->onTouchMoved(touch);
        if (phase == Phase::Ended) d->onTouchEnded(touch);
        if (phase == Phase::Cancelled) d->onTouchCancelled(touch);
    });
}

void callStandard(StandardTouchDelegate* d, TouchDispatcher::Phase phase, const TouchSet& set) {
    using Phase = TouchDispatcher::Phase;
    guardedCall("a touch handler", [&] {
        if (phase == Phase::Began) d->onTouchesBegan(set);
        if (phase == Phase::Moved) d->onTouchesMoved(set);
        if (phase == Phase::Ended) d->onTouchesEnded(set);
        if (phase == Phase::Cancelled) d->onTouchesCancelled(set);
    });
}

}  // namespace

// While a dispatch runs, entries neither move nor go (additions wait, removals only empty the
// entry), so index i is the same handler before and after each callback.
bool TouchDispatcher::deliverTargeted(Phase phase, Touch* touch) {
    for (size_t i = 0; i < targeted_.size(); ++i) {
        TargetedTouchDelegate* d = targeted_[i].delegate;
        if (!d) continue;  // removed during this dispatch
        const bool swallows = targeted_[i].swallows;
        // The callback may drop the last outside reference to its own delegate; the guard keeps a
        // Ref delegate alive until this turn of the loop ends.
        RetainGuard keep(targeted_[i].ref);
        if (phase == Phase::Began) {
            bool claimed = false;
            guardedCall("a touch handler", [&] { claimed = d->onTouchBegan(touch); });
            if (!claimed) continue;
            // The handler may have removed itself inside onTouchBegan. Its emptied entry records
            // no claim, but its answer still counts for swallowing below.
            if (targeted_[i].delegate) targeted_[i].claimed.push_back(touch);
        } else {
            std::vector<Touch*>& claimed = targeted_[i].claimed;
            auto c = std::find(claimed.begin(), claimed.end(), touch);
            if (c == claimed.end()) continue;
            // The claim is dropped before the callback, which may remove the delegate and clear
            // this same list; `claimed` and `c` are not used after the call.
            if (phase != Phase::Moved) claimed.erase(c);
            callTargeted(d, phase, touch);
        }
        // Applies to later phases too: a swallowing handler that claimed the Began also stops the
        // Moved and Ended here, so standard handlers get no part of that touch.
        if (swallows) return false;
    }
    return true;
}

void TouchDispatcher::deliverStandard(Phase phase, Touch* touch) {
    // Standard handlers take sets, but events arrive one finger at a time, so the set has exactly
    // one touch.
    const TouchSet set{touch};
    for (size_t i = 0; i < standard_.size(); ++i) {
        StandardTouchDelegate* d = standard_[i].delegate;
        if (!d) continue;
        RetainGuard keep(standard_[i].ref);
        callStandard(d, phase, set);
    }
}

void TouchDispatcher::dispatch(Phase phase, Touch* touch) {
    // A counter rather than a flag, because a handler may call handleTouch or cancelAllTouches;
    // only the outermost dispatch may move entries.
    ++dispatching_;
    if (deliverTargeted(phase, touch)) deliverStandard(phase, touch);
    if (--dispatching_ == 0) {
        sweep();
        applyPending();
    }
}

void TouchDispatcher::handleTouch(Phase phase, int id, Point viewPoint, float designHeight) {
    auto found = touches_.find(id);
    if (phase == Phase::Began) {
        if (found != touches_.end()) return;  // that finger is already down
        Touch* touch = new Touch();
        touch->setTouchInfo(id, viewPoint, designHeight);
        // Stored before the dispatch, so touchForFinger already finds the touch from inside
        // onTouchBegan. `seen` records whether dispatch was on at this moment.
        touches_[id] = {touch, dispatchEvents_};
        if (dispatchEvents_) dispatch(phase, touch);
        return;
    }
    if (found == touches_.end()) return;
    Touch* touch = found->second.touch;
    const bool seen = found->second.seen;
    // The position is updated even when the event will be dropped, so cancelAllTouches later reads
    // the finger's latest place.
    touch->setTouchInfo(id, viewPoint, designHeight);
    const bool lifts = phase == Phase::Ended || phase == Phase::Cancelled;
    if (seen && dispatchEvents_) {
        dispatch(phase, touch);
    } else if (seen && lifts) {
        dispatch(Phase::Cancelled, touch);
    }
    if (lifts) {
        // Claims are compared by pointer. One left behind could match a later Touch allocated at
        // the same address, so they go before the release.
        for (Targeted& t : targeted_) std::erase(t.claimed, touch);
        touches_.erase(id);
        touch->release();
    }
}

Touch* TouchDispatcher::touchForFinger(int id) const {
    auto found = touches_.find(id);
    return found == touches_.end() ? nullptr : found->second.touch;
}

void TouchDispatcher::cancelAllTouches(float designHeight) {
    std::vector<std::pair<int, Point>> down;
    // Ids and points are copied first, because handleTouch erases from touches_ as each finger is
    // cancelled.
    for (auto& [id, finger] : touches_) down.emplace_back(id, finger.touch->getLocationInView());
    for (auto& [id, point] : down) handleTouch(Phase::Cancelled, id, point, designHeight);
}

}  // namespace engine
