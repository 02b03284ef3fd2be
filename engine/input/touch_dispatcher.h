#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/touch_delegate.h"

namespace engine {

// Delivers each touch event to targeted handlers (ascending priority; at equal priority the one
// registered last first; a swallowing handler that claims a touch hides it from the rest), then
// to standard handlers, in the same order, with the touches left. A handler that claims without
// swallowing still lets every later handler see the touch. Handlers added during a dispatch first
// hear the next event; a handler removed during a dispatch is not called again.
class TouchDispatcher {
  public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;
    // Fingers still down are dropped without telling anyone; the delegates are let go.
    ~TouchDispatcher();

    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    void removeDelegate(TargetedTouchDelegate* delegate);
    void removeDelegate(StandardTouchDelegate* delegate);
    void removeAllDelegates();
    bool hasTargetedDelegate(const TargetedTouchDelegate* delegate) const;
    bool hasStandardDelegate(const StandardTouchDelegate* delegate) const;
    // Registered delegates of both kinds, those waiting for the end of a dispatch included.
    size_t delegateCount() const {
        return targeted_.size() - goneTargeted_ + standard_.size() - goneStandard_ +
               pending_.size();
    }

    // Off while a scene transition runs: events that arrive are dropped. A finger that went down
    // while dispatch was off stays unseen until it lifts, so no handler hears the middle of a
    // touch whose start it never saw; a finger seen before that lifts meanwhile is cancelled, so
    // no handler keeps a touch that is gone.
    void setDispatchEvents(bool on) { dispatchEvents_ = on; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    // One finger's event, the point in design view space (origin top left).
    void handleTouch(Phase phase, int id, Point viewPoint, float designHeight);
    // Cancels every finger that is down (the app went to the background).
    void cancelAllTouches(float designHeight);
    size_t activeTouchCount() const { return touches_.size(); }
    // The touch of finger `id` while that finger is down, or null.
    Touch* touchForFinger(int id) const;

  private:
    // ref: the delegate as a Ref (null for a plain delegate), found once when it joins: the
    // dispatch holds it retained around each call.
    struct Targeted {
        TargetedTouchDelegate* delegate;
        int priority;
        bool swallows;
        uint64_t serial;
        std::vector<Touch*> claimed;
        Ref* ref;
    };
    struct Standard {
        StandardTouchDelegate* delegate;
        int priority;
        uint64_t serial;
        Ref* ref;
    };
    struct Pending {
        bool add;
        TargetedTouchDelegate* targeted;
        StandardTouchDelegate* standard;
        int priority;
        bool swallows;
    };

    void dispatch(Phase phase, Touch* touch);
    // False when a swallowing handler took the touch.
    bool deliverTargeted(Phase phase, Touch* touch);
    void deliverStandard(Phase phase, Touch* touch);
    void applyPending();
    void insertTargeted(TargetedTouchDelegate* d, int priority, bool swallows);
    void insertStandard(StandardTouchDelegate* d, int priority);
    void eraseTargeted(TargetedTouchDelegate* d);
    void eraseStandard(StandardTouchDelegate* d);
    void sweep();
    // Keeps each delegate's list of the dispatchers that hold it.
    template <class D>
    void link(D* d);
    template <class D>
    void unlink(D* d);

    std::vector<Targeted> targeted_;
    std::vector<Standard> standard_;
    std::vector<Pending> pending_;
    // Entries emptied during the dispatch in progress (delegate null), swept at its end.
    size_t goneTargeted_ = 0;
    size_t goneStandard_ = 0;
    struct Finger {
        Touch* touch;
        bool seen;  // its began was dispatched
    };
    std::map<int, Finger> touches_;  // keyed by finger id, never by pointer
    uint64_t nextSerial_ = 1;
    int dispatching_ = 0;
    bool dispatchEvents_ = true;
};

}  // namespace engine
