#include "engine/scene/action_manager.h"

#include <algorithm>
#include <cassert>

#include "engine/base/guarded_call.h"
#include "engine/scene/action.h"
#include "engine/scene/node.h"

namespace engine {

ActionManager::~ActionManager() {
    std::vector<Target> targets;
    targets.swap(targets_);
    for (Target& t : targets) {
        for (Running& r : t.actions) r.action->release();
        t.node->release();
    }
}

ActionManager::Target* ActionManager::find(const Node* target) {
    for (Target& t : targets_) {
        if (t.node == target) return &t;
    }
    return nullptr;
}

const ActionManager::Target* ActionManager::find(const Node* target) const {
    for (const Target& t : targets_) {
        if (t.node == target) return &t;
    }
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action && target);
    Target* entry = find(target);
    if (!entry) {
        target->retain();
        targets_.push_back({target, paused, {}});
        entry = &targets_.back();
    }
    assert(std::none_of(entry->actions.begin(), entry->actions.end(),
                        [&](const Running& r) { return r.action == action && !r.removed; }) &&
           "runAction: this action is already running; run a clone instead");
    action->retain();
    entry->actions.push_back({action, inPass_ ? pass_ : 0, false});
    action->startWithTarget(target);
}

void ActionManager::stopAndMark(Running& r) {
    if (r.removed) return;
    r.removed = true;
    r.action->stop();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Target* entry = find(target)) {
        // stop() may run code that adds or removes actions: walk by index.
        for (size_t i = 0; i < entry->actions.size(); ++i) {
            entry = find(target);
            if (!entry || i >= entry->actions.size()) break;
            Running r = entry->actions[i];
            if (r.removed) continue;
            entry->actions[i].removed = true;
            r.action->stop();
        }
    }
    if (!inPass_) compact();
}

void ActionManager::removeAllActions() {
    std::vector<Node*> nodes;
    for (const Target& t : targets_) nodes.push_back(t.node);
    for (Node* n : nodes) removeAllActionsFromTarget(n);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Target& t : targets_) {
        for (Running& r : t.actions) {
            if (r.action == action && !r.removed) {
                stopAndMark(r);
                if (!inPass_) compact();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Target* entry = find(target)) {
        for (Running& r : entry->actions) {
            if (!r.removed && r.action->getTag() == tag) {
                stopAndMark(r);
                break;
            }
        }
    }
    if (!inPass_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Target* entry = find(target)) {
        for (const Running& r : entry->actions) {
            if (!r.removed && r.action->getTag() == tag) return r.action;
        }
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Target* entry = find(target);
    if (!entry) return 0;
    return static_cast<unsigned>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                               [](const Running& r) { return !r.removed; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Target* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Target* entry = find(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    inPass_ = true;
    ++pass_;
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].paused) continue;
        Node* node = targets_[i].node;
        RetainGuard keepNode(node);
        for (size_t j = 0; j < targets_[i].actions.size(); ++j) {
            Running r = targets_[i].actions[j];
            if (r.removed || r.pass == pass_) continue;
            if (targets_[i].paused) break;  // paused by an earlier action of this pass
            RetainGuard keepAction(r.action);
            guardedCall("an action", [&] { r.action->step(dt); });
            // The vectors may have grown during the step; re-read by index.
            Running& after = targets_[i].actions[j];
            if (!after.removed && after.action->isDone()) stopAndMark(after);
        }
    }
    inPass_ = false;
    compact();
}

void ActionManager::compact() {
    std::vector<Ref*> toRelease;
    for (Target& t : targets_) {
        std::erase_if(t.actions, [&](const Running& r) {
            if (r.removed) toRelease.push_back(r.action);
            return r.removed;
        });
    }
    std::erase_if(targets_, [&](const Target& t) {
        if (t.actions.empty()) toRelease.push_back(t.node);
        return t.actions.empty();
    });
    for (Ref* r : toRelease) r->release();
}

}  // namespace engine
