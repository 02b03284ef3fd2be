#include "engine/input/touch_dispatcher.h"

#include <algorithm>

#include "engine/base/ref.h"

namespace engine {
namespace {
template <class D>
Ref* asRef(D* delegate) {
    return dynamic_cast<Ref*>(delegate);
}
}  // namespace

TouchDispatcher::~TouchDispatcher() {
    for (auto& [id, finger] : touches_) finger.touch->release();
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    if (dispatching_) {
        pending_.push_back({true, delegate, nullptr, priority, swallowsTouches});
        return;
    }
    insertTargeted(delegate, priority, swallowsTouches);
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (dispatching_) {
        pending_.push_back({true, nullptr, delegate, priority, false});
        return;
    }
    insertStandard(delegate, priority);
}

void TouchDispatcher::removeDelegate(TargetedTouchDelegate* delegate) {
    std::erase_if(pending_, [&](const Pending& p) { return p.add && p.targeted == delegate; });
    eraseTargeted(delegate);
}

void TouchDispatcher::removeDelegate(StandardTouchDelegate* delegate) {
    std::erase_if(pending_, [&](const Pending& p) { return p.add && p.standard == delegate; });
    eraseStandard(delegate);
}

void TouchDispatcher::removeAllDelegates() {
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

void TouchDispatcher::dispatch(Phase phase, Touch* touch) {
    ++dispatching_;
    bool stillInSet = true;

    std::vector<uint64_t> order;
    for (const Targeted& t : targeted_) order.push_back(t.serial);
    for (uint64_t serial : order) {
        auto it = std::find_if(targeted_.begin(), targeted_.end(),
                               [&](const Targeted& t) { return t.serial == serial; });
        if (it == targeted_.end()) continue;  // removed during this dispatch
        TargetedTouchDelegate* d = it->delegate;
        const bool swallows = it->swallows;
        RetainGuard keep(asRef(d));
        bool claimedHere = false;
        if (phase == Phase::Began) {
            if (d->onTouchBegan(touch)) {
                claimedHere = true;
                auto live = std::find_if(targeted_.begin(), targeted_.end(),
                                         [&](const Targeted& t) { return t.serial == serial; });
                if (live != targeted_.end()) live->claimed.push_back(touch);
            }
        } else {
            auto& claimed = it->claimed;
            auto c = std::find(claimed.begin(), claimed.end(), touch);
            if (c == claimed.end()) continue;
            claimedHere = true;
            if (phase != Phase::Moved) claimed.erase(c);
            switch (phase) {
                case Phase::Moved:
                    d->onTouchMoved(touch);
                    break;
                case Phase::Ended:
                    d->onTouchEnded(touch);
                    break;
                case Phase::Cancelled:
                    d->onTouchCancelled(touch);
                    break;
                case Phase::Began:
                    break;
            }
        }
        if (claimedHere && swallows) {
            stillInSet = false;
            break;
        }
    }

    if (stillInSet) {
        const TouchSet set{touch};
        std::vector<uint64_t> standardOrder;
        for (const Standard& s : standard_) standardOrder.push_back(s.serial);
        for (uint64_t serial : standardOrder) {
            auto it = std::find_if(standard_.begin(), standard_.end(),
                                   [&](const Standard& s) { return s.serial == serial; });
            if (it == standard_.end()) continue;
            StandardTouchDelegate* d = it->delegate;
            RetainGuard keep(asRef(d));
            switch (phase) {
                case Phase::Began:
                    d->onTouchesBegan(set);
                    break;
                case Phase::Moved:
                    d->onTouchesMoved(set);
                    break;
                case Phase::Ended:
                    d->onTouchesEnded(set);
                    break;
                case Phase::Cancelled:
                    d->onTouchesCancelled(set);
                    break;
            }
        }
    }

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

void TouchDispatcher::cancelAllTouches(float designHeight) {
    std::vector<std::pair<int, Point>> down;
    for (auto& [id, finger] : touches_) down.emplace_back(id, finger.touch->getLocationInView());
    for (auto& [id, point] : down) handleTouch(Phase::Cancelled, id, point, designHeight);
}

}  // namespace engine
