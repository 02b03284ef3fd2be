#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class ActionManager;

// One tick per frame: first the action manager, then every per-frame update in the order the
// nodes were scheduled, then the interval timers in the order they were scheduled. Anything
// scheduled during a tick first runs in the next one; anything unscheduled during a tick is not
// called again. Targets are not retained; a node unschedules itself when it is destroyed.
class Scheduler {
  public:
    void setActionManager(ActionManager* manager) { actionManager_ = manager; }

    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(Node* target);
    void schedule(Node* target, SEL_SCHEDULE selector, float interval, bool paused);
    void unschedule(Node* target, SEL_SCHEDULE selector);
    bool isScheduled(const Node* target, SEL_SCHEDULE selector) const;
    bool hasUpdate(const Node* target) const;
    void unscheduleAll(Node* target);
    void unscheduleEverything();
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

  private:
    struct Update {
        Node* target;
        bool paused;
        bool removed;
        uint64_t tick;
    };
    struct Timer {
        Node* target;
        SEL_SCHEDULE selector;
        float interval;
        float elapsed;
        bool armed;
        bool paused;
        bool removed;
        uint64_t tick;
    };
    // Where a target's entries are in updates_ and timers_ (removed ones may linger until the
    // next compaction), so one target's calls cost its own entries, not everybody's.
    struct Entries {
        std::vector<uint32_t> updates;
        std::vector<uint32_t> timers;
    };
    void markRemoved(bool& removed);
    // Outside a tick, once at least half of the entries are removed.
    void compactIfSparse();
    void compact();

    ActionManager* actionManager_ = nullptr;
    std::vector<Update> updates_;
    std::vector<Timer> timers_;
    std::unordered_map<const Node*, Entries> byTarget_;
    size_t removedCount_ = 0;
    uint64_t tick_ = 0;
    bool inTick_ = false;
};

}  // namespace engine
