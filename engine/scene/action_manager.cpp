/*
 * Keeps the list of targets with their running actions and steps them in update. Stopping only
 * marks an action as removed; the entries are erased, and their references dropped, by settle
 * outside a pass or by compact when the pass ends, so the indices update walks with stay valid.
 * index_ maps each live node to its slot in targets_; an emptied slot stays with a null node until
 * sweepTargets closes the gaps. Releases may call back into this class, so they come after the
 * lists are in order.
 */
#include "engine/scene/action_manager.h"

#include <algorithm>
#include <cassert>

#include "engine/base/guarded_call.h"
#include "engine/scene/action.h"
#include "engine/scene/node.h"

namespace engine {

ActionManager::~ActionManager() {
    std::vector<Target> targets;
    // Emptied first, so a destructor that calls back during the releases finds no entries.
    targets.swap(targets_);
    index_.clear();
    for (Target& t : targets) {
        if (!t.node) continue;
        for (Running& r : t.actions) r.action->release();
        t.node->release();
    }
}

ActionManager::Target* ActionManager::find(const Node* target) {
    auto found = index_.find(target);
    return found == index_.end() ? nullptr : &targets_[found->second];
}

const ActionManager::Target* ActionManager::find(const Node* target) const {
    auto found = index_.find(target);
    return found == index_.end() ? nullptr : &targets_[found->second];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action && target);
    Target* entry = find(target);
    if (!entry) {
        // `paused` counts only here: a target that already has an entry keeps its own flag.
        target->retain();
        index_[target] = targets_.size();
        targets_.push_back({target, paused, {}});
        entry = &targets_.back();
    }
    assert(std::none_of(entry->actions.begin(), entry->actions.end(),
                        [&](const Running& r) { return r.action == action && !r.removed; }) &&
           "runAction: this action is already running; run a clone instead");
    action->retain();
    // Passes count from 1, so the 0 given outside a pass never equals pass_ in update and the
    // action is stepped in the very next pass. One added during pass 7 carries 7 and is skipped
    // until pass 8.
    entry->actions.push_back({action, inPass_ ? pass_ : 0, false});
    // Comes last, since the action may call back in: by now it is listed and retained.
    action->startWithTarget(target);
}

void ActionManager::stopAndMark(Running& r) {
    if (r.removed) return;
    // Marked before stop(), so a nested removal of the same action finds it removed and does not
    // stop it twice.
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
    settle(target);
}

void ActionManager::removeAllActions() {
    // Copied out, because removing a target's actions may sweep targets_ while it is walked.
    std::vector<Node*> nodes;
    for (const Target& t : targets_) {
        if (t.node) nodes.push_back(t.node);
    }
    for (Node* n : nodes) removeAllActionsFromTarget(n);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    const auto stopIn = [&](Target& t) {
        for (Running& r : t.actions) {
            if (r.action == action && !r.removed) {
                // Read before stopping: stop() may move the list that t refers to, and settle
                // needs the node to look the entry up again.
                Node* node = t.node;
                stopAndMark(r);
                settle(node);
                return true;
            }
        }
        return false;
    };
    // An action knows the node it was run on; look there before looking everywhere.
    if (Target* own = find(action->getOriginalTarget()); own && stopIn(*own)) return;
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].node && stopIn(targets_[i])) return;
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
    settle(target);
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
    // The sizes are read afresh on each turn, as a step may append targets or actions; the pass
    // check below skips the new ones.
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].paused || !targets_[i].node) continue;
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
    // Cleared before compact: its releases may call back in, and a removal made there would
    // otherwise wait for the next pass.
    inPass_ = false;
    compact();
}

void ActionManager::settle(const Node* target) {
    // compact does this at the end of the pass; erasing now would shift the actions update is
    // walking.
    if (inPass_) return;
    Target* entry = find(target);
    if (!entry) return;
    std::vector<Ref*> toRelease;
    std::erase_if(entry->actions, [&](const Running& r) {
        if (r.removed) toRelease.push_back(r.action);
        return r.removed;
    });
    if (entry->actions.empty()) {
        toRelease.push_back(entry->node);
        index_.erase(entry->node);
        // The slot stays, so the positions index_ holds for later targets remain right.
        entry->node = nullptr;
        ++emptiedTargets_;
        // Sweeps once more than half the slots are empty: 3 of 5 do it, 2 of 5 do not.
        if (emptiedTargets_ * 2 > targets_.size()) sweepTargets();
    }
    // Releasing may destroy nodes and actions, whose destructors call back in: the lists are
    // consistent by now.
    for (Ref* r : toRelease) r->release();
}

void ActionManager::compact() {
    std::vector<Ref*> toRelease;
    for (Target& t : targets_) {
        if (!t.node) continue;
        std::erase_if(t.actions, [&](const Running& r) {
            if (r.removed) toRelease.push_back(r.action);
            return r.removed;
        });
    }
    for (Target& t : targets_) {
        if (t.node && t.actions.empty()) {
            toRelease.push_back(t.node);
            index_.erase(t.node);
            t.node = nullptr;
            ++emptiedTargets_;
        }
    }
    if (emptiedTargets_ * 2 > targets_.size()) sweepTargets();
    for (Ref* r : toRelease) r->release();
}

void ActionManager::sweepTargets() {
    // Keeps the order of the live targets, but their positions shift, so index_ is rebuilt.
    std::erase_if(targets_, [](const Target& t) { return t.node == nullptr; });
    emptiedTargets_ = 0;
    index_.clear();
    for (size_t i = 0; i < targets_.size(); ++i) index_[targets_[i].node] = i;
}

}  // namespace engine
