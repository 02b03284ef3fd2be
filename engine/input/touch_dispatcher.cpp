#include "engine/input/touch_dispatcher.h"

#include <algorithm>

#include "engine/base/guarded_call.h"
#include "engine/base/ref.h"

namespace engine {
namespace {
template <class D>
Ref* asRef(D* delegate) {
    return dynamic_cast<Ref*>(delegate);
}
}  // namespace

TargetedTouchDelegate::~TargetedTouchDelegate() {
    for (TouchDispatcher* d : std::vector<TouchDispatcher*>(dispatchers_)) d->removeDelegate(this);
}

StandardTouchDelegate::~StandardTouchDelegate() {
    for (TouchDispatcher* d : std::vector<TouchDispatcher*>(dispatchers_)) d->removeDelegate(this);
}

TouchDispatcher::~TouchDispatcher() {
    removeAllDelegates();
    for (auto& [id, finger] : touches_) finger.touch->release();
}

template <class D>
void TouchDispatcher::link(D* d) {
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
    for (const Pending& p : pending_) {
        unlink(p.targeted);
        unlink(p.standard);
    }
    for (const Targeted& t : targeted_) unlink(t.delegate);
    for (const Standard& st : standard_) unlink(st.delegate);
    pending_.clear();
    targeted_.clear();
    standard_.clear();
}

bool TouchDispatcher::hasTargetedDelegate(const TargetedTouchDelegate* delegate) const {
    return std::any_of(targeted_.begin(), targeted_.end(),
                       [&](const Targeted& t) { return t.delegate == delegate; }) ||
           std::any_of(pending_.begin(), pending_.end(),
                       [&](const Pending& p) { return p.targeted == delegate; });
}

bool TouchDispatcher::hasStandardDelegate(const StandardTouchDelegate* delegate) const {
    return std::any_of(standard_.begin(), standard_.end(),
                       [&](const Standard& s) { return s.delegate == delegate; }) ||
           std::any_of(pending_.begin(), pending_.end(),
                       [&](const Pending& p) { return p.standard == delegate; });
}

void TouchDispatcher::insertTargeted(TargetedTouchDelegate* d, int priority, bool swallows) {
    if (std::any_of(targeted_.begin(), targeted_.end(),
                    [&](const Targeted& t) { return t.delegate == d; }))
        return;
    Targeted entry{d, priority, swallows, nextSerial_++, {}};
    // Ascending priority; within one priority the newest first.
    auto at = std::find_if(targeted_.begin(), targeted_.end(),
                           [&](const Targeted& t) { return t.priority >= priority; });
    targeted_.insert(at, std::move(entry));
}

void TouchDispatcher::insertStandard(StandardTouchDelegate* d, int priority) {
    if (std::any_of(standard_.begin(), standard_.end(),
                    [&](const Standard& s) { return s.delegate == d; }))
        return;
    Standard entry{d, priority, nextSerial_++};
    auto at = std::find_if(standard_.begin(), standard_.end(),
                           [&](const Standard& s) { return s.priority >= priority; });
    standard_.insert(at, entry);
}

void TouchDispatcher::eraseTargeted(TargetedTouchDelegate* d) {
    std::erase_if(targeted_, [&](const Targeted& t) { return t.delegate == d; });
}

void TouchDispatcher::eraseStandard(StandardTouchDelegate* d) {
    std::erase_if(standard_, [&](const Standard& s) { return s.delegate == d; });
}

void TouchDispatcher::applyPending() {
    std::vector<Pending> pending;
    pending.swap(pending_);
    for (const Pending& p : pending) {
        if (p.targeted) insertTargeted(p.targeted, p.priority, p.swallows);
        if (p.standard) insertStandard(p.standard, p.priority);
    }
}

namespace {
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

template <class E>
std::vector<uint64_t> serials(const std::vector<E>& entries) {
    std::vector<uint64_t> out;
    for (const E& e : entries) out.push_back(e.serial);
    return out;
}

// Entries are looked up again by serial after every callback: the list may have changed.
template <class E>
E* findBySerial(std::vector<E>& entries, uint64_t serial) {
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const E& e) { return e.serial == serial; });
    return it == entries.end() ? nullptr : &*it;
}
}  // namespace

bool TouchDispatcher::deliverTargeted(Phase phase, Touch* touch) {
    for (uint64_t serial : serials(targeted_)) {
        Targeted* entry = findBySerial(targeted_, serial);
        if (!entry) continue;  // removed during this dispatch
        TargetedTouchDelegate* d = entry->delegate;
        const bool swallows = entry->swallows;
        RetainGuard keep(asRef(d));
        if (phase == Phase::Began) {
            bool claimed = false;
            guardedCall("a touch handler", [&] { claimed = d->onTouchBegan(touch); });
            if (!claimed) continue;
            if (Targeted* live = findBySerial(targeted_, serial)) live->claimed.push_back(touch);
        } else {
            auto c = std::find(entry->claimed.begin(), entry->claimed.end(), touch);
            if (c == entry->claimed.end()) continue;
            if (phase != Phase::Moved) entry->claimed.erase(c);
            callTargeted(d, phase, touch);
        }
        if (swallows) return false;
    }
    return true;
}

void TouchDispatcher::deliverStandard(Phase phase, Touch* touch) {
    const TouchSet set{touch};
    for (uint64_t serial : serials(standard_)) {
        Standard* entry = findBySerial(standard_, serial);
        if (!entry) continue;
        StandardTouchDelegate* d = entry->delegate;
        RetainGuard keep(asRef(d));
        callStandard(d, phase, set);
    }
}

void TouchDispatcher::dispatch(Phase phase, Touch* touch) {
    ++dispatching_;
    if (deliverTargeted(phase, touch)) deliverStandard(phase, touch);
    if (--dispatching_ == 0) applyPending();
}

void TouchDispatcher::handleTouch(Phase phase, int id, Point viewPoint, float designHeight) {
    auto found = touches_.find(id);
    if (phase == Phase::Began) {
        if (found != touches_.end()) return;  // that finger is already down
        Touch* touch = new Touch();
        touch->setTouchInfo(id, viewPoint, designHeight);
        touches_[id] = {touch, dispatchEvents_};
        if (dispatchEvents_) dispatch(phase, touch);
        return;
    }
    if (found == touches_.end()) return;
    Touch* touch = found->second.touch;
    const bool seen = found->second.seen;
    touch->setTouchInfo(id, viewPoint, designHeight);
    const bool lifts = phase == Phase::Ended || phase == Phase::Cancelled;
    if (seen && dispatchEvents_) {
        dispatch(phase, touch);
    } else if (seen && lifts) {
        dispatch(Phase::Cancelled, touch);
    }
    if (lifts) {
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
    for (auto& [id, finger] : touches_) down.emplace_back(id, finger.touch->getLocationInView());
    for (auto& [id, point] : down) handleTouch(Phase::Cancelled, id, point, designHeight);
}

}  // namespace engine
