#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once per frame. Targets are walked in the order they first got an
// action (a target whose actions all ended is appended again when it gets a new one); actions
// of one target in the order they were run. An action run during the pass (from an update is
// after it; from another action's callback is during it) is first stepped in the next pass.
// Stopping any action, or removing any node, from inside a step is safe.
class ActionManager {
  public:
    ~ActionManager();

    // Retains the action and the target until the action ends or is stopped.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

  private:
    struct Running {
        Action* action;
        uint64_t pass;  // the pass it was added in (while that pass runs it is skipped)
        bool removed;
    };
    struct Target {
        Node* node;  // null: every action ended; the entry waits for the next sweep
        bool paused;
        std::vector<Running> actions;
    };

    Target* find(const Node* target);
    const Target* find(const Node* target) const;
    void stopAndMark(Running& r);
    // Outside a pass: drops the target's stopped actions, and the target once it has none.
    void settle(const Node* target);
    void compact();
    void sweepTargets();

    std::vector<Target> targets_;
    std::unordered_map<const Node*, size_t> index_;  // live entries of targets_
    size_t emptiedTargets_ = 0;
    uint64_t pass_ = 0;
    bool inPass_ = false;
};

}  // namespace engine
