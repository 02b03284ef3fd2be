/*
 * Keeps the scene tree and carries lifecycle, transforms, opacity and drawing through it. A parent
 * holds one reference to each listed child, while the child's pointer back is unowned. Calls enter
 * at the top and walk down: the lifecycle methods over a snapshot of the children, visit over the
 * live list with the world matrix and opacity accumulated so far. Actions and schedules live in
 * the director's managers, keyed by node; onEnter resumes them, onExit pauses them and cleanup
 * drops them.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cassert>

#include "engine/data/notification_center.h"
#include "engine/input/touch.h"
#include "engine/scene/action_manager.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {
// Shared by all parents, since only the relative order of siblings matters. A node takes a fresh
// number each time it is inserted or reordered.
uint64_t g_orderOfArrival = 1;

Scheduler& scheduler() {
    return Director::shared().getScheduler();
}
ActionManager& actionManager() {
    return Director::shared().getActionManager();
}

// Lifecycle walks take a retained snapshot, so a callback may remove siblings safely. A child
// that a callback took away (or moved elsewhere) during the walk is skipped: entering a node that
// is no longer in the tree would register it with the dispatchers while nothing will ever make
// it exit.
template <class F>
void forEachChild(const Node* parent, F call) {
    // getChildren drops the already released front entries first; retaining one of those for the
    // snapshot could touch a freed node.
    const std::vector<Node*>& children = parent->getChildren();
    std::vector<RefPtr<Node>> snapshot(children.begin(), children.end());
    for (auto& child : snapshot) {
        if (child->getParent() == parent) call(child.get());
    }
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    NotificationCenter::shared().removeAllObservers(this);
    // A node may outlive the director, and then there is no manager left to unregister from.
    if (Director::exists()) {
        Director::shared().getScheduler().unscheduleAll(this);
        Director::shared().getActionManager().removeAllActionsFromTarget(this);
    }
    // Entries still waiting at the front were released when they were detached, so the loop below
    // must not release them again.
    settleChildren();
    for (Node* child : children_) {
        // A child that someone else retains survives this, and must not keep a pointer to a dead
        // parent.
        child->parent_ = nullptr;
        child->release();
    }
}

bool Node::init() {
    return true;
}

// --- Tree ---------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // Each shorter overload ends in the three-argument one, which also rejects null. The child's
    // own z and tag are the defaults, so a removed node can be added back with both unchanged.
    addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : kNodeTagInvalid);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    assert(child && "addChild: the child is null");
    assert(!child->parent_ && "addChild: the child already has a parent; remove it first");
    assert(child != this && "addChild: a node cannot be its own child");
    // Repeats the asserts for builds that compile them out: a bad call then changes nothing.
    if (!child || child->parent_ || child == this) return;
    // Balanced by the release in detachChild or in the destructor.
    child->retain();
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child, zOrder);
    if (running_) {
        // If onEnter removes the child, the parent's reference goes with it; the guard keeps the
        // pointer valid for the check below.
        RetainGuard keep(child);
        child->onEnter();
        // Its onEnter may have taken it out again.
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    // The search below reads the z of listed entries, and detached ones may point to freed nodes.
    settleChildren();
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = g_orderOfArrival++;
    // The new number is the highest yet, so the child lands behind its equals: z 0 inserted into z
    // values -1, 0, 0, 5 goes to index 3.
    auto at = std::upper_bound(children_.begin(), children_.end(), child, [](Node* a, Node* b) {
        return a->zOrder_ < b->zOrder_ ||
               (a->zOrder_ == b->zOrder_ && a->orderOfArrival_ < b->orderOfArrival_);
    });
    children_.insert(at, child);
}

// With duplicate tags the first in drawing order wins, so the lowest z. Searches direct children
// only.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // Goes through the parent's virtual removeChild, so its override sees this too. The parent may
    // hold the last reference, so the node may be gone on return.
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Retained: one child's onExit may remove, and so free, a later sibling.
    std::vector<RefPtr<Node>> snapshot(getChildren().begin(), getChildren().end());
    // Children added by a callback during this loop are not in the snapshot and stay.
    for (auto& child : snapshot) {
        if (child->parent_ == this) detachChild(child, cleanup, true);
    }
    settleChildren();
}

// Runs the exit callbacks and the optional cleanup while the child is still linked, then unlinks
// it and gives up the parent's reference. The guard keeps the child alive even if a callback
// removes it first.
void Node::detachChild(Node* child, bool cleanup, bool leading) {
    RetainGuard keep(child);
    if (child->running_) {
        child->onExitTransitionDidStart();
        // Unless that callback removed the child itself, which ran its onExit already.
        if (child->running_) child->onExit();
    }
    if (cleanup) child->cleanup();
    // With a, b, c listed and a, b detached, the count is 2 and c sits at index 2, so detaching c
    // only raises the count to 3. If a callback settled or changed the list, the comparison still
    // decides whether the shortcut holds.
    if (leading && detachedInFront_ < children_.size() && children_[detachedInFront_] == child) {
        ++detachedInFront_;
    } else {
        settleChildren();
        auto it = std::find(children_.begin(), children_.end(), child);
        if (it == children_.end()) return;  // a callback above already removed it
        children_.erase(it);
    }
    // Cleared before the hook and the release, so childRemoved sees a child without a parent that
    // is still alive.
    child->parent_ = nullptr;
    childRemoved(child);
    child->release();
}

void Node::reorderChild(Node* child, int zOrder) {
    settleChildren();
    auto it = std::find(children_.begin(), children_.end(), child);
    assert(it != children_.end() && "reorderChild: not a child of this node");
    if (it == children_.end()) return;
    // Only the position in the list changes: the parent's reference moves along and no lifecycle
    // callback runs. Reordering the first of two siblings at z 0 to z 0 puts it second.
    children_.erase(it);
    insertChild(child, zOrder);
}

// --- Geometry -----------------------------------------------------------------------------

void Node::setPosition(const Point& position) {
    position_ = position;
    transformChanged();
}

void Node::setPositionX(float x) {
    // Uses the virtual getter and setter, so a subclass that keeps its position elsewhere is
    // respected.
    setPosition(Point{x, getPosition().y});
}
void Node::setPositionY(float y) {
    setPosition(Point{getPosition().x, y});
}

void Node::setAnchorPoint(const Point& anchor) {
    anchorPoint_ = anchor;
    transformChanged();
}

Point Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

// The anchor in points depends on the size, so the cached matrix goes stale here too. Like the
// other geometry setters, this drops an additional transform.
void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    transformChanged();
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    transformChanged();
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    transformChanged();
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    transformChanged();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformChanged();
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformChanged();
}

uint8_t Node::getDisplayedOpacity() const {
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    // Recurses upward until a parent does not cascade, and truncates at each level: 128 under a
    // displayed 128 gives 16384 / 255 = 64.
    return static_cast<uint8_t>(unsigned(opacity_) * parent_->getDisplayedOpacity() / 255);
}

// --- Transforms ---------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    // A subclass that writes the protected geometry fields directly must call transformChanged, or
    // this returns the old matrix.
    if (toParentValid_ && isTransformCacheable()) return toParent_;
    const Point position = getPosition();
    const Point anchor = getAnchorPointInPoints();
    float x = position.x, y = position.y;
    // Cancels the unscaled anchor shift below, leaving the corner at the position when there is no
    // scale or rotation.
    if (ignoreAnchor_) {
        x += anchor.x;
        y += anchor.y;
    }
    // Degrees run clockwise, the matrix counter-clockwise, hence the minus sign.
    const float radians = -degreesToRadians(getRotation());
    const float c = std::cos(radians), s = std::sin(radians);
    // Shifts the origin so that the anchor lands on the position. Size 40x20, anchor 0.5, scale 2
    // and position (100, 50) give an origin of (60, 30); node point (20, 10) then maps to (100,
    // 50).
    if (anchor != PointZero) {
        x += c * -anchor.x * scaleX_ + -s * -anchor.y * scaleY_;
        y += s * -anchor.x * scaleX_ + c * -anchor.y * scaleY_;
    }
    AffineTransform t =
        AffineTransform::make(c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, x, y);
    if (hasAdditional_) t = AffineTransformConcat(t, additional_);
    if (isTransformCacheable()) {
        toParent_ = t;
        toParentValid_ = true;
    }
    return t;
}

AffineTransform Node::parentToNodeTransform() const {
    return AffineTransformInvert(nodeToParentTransform());
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Innermost first: each step takes the result one parent further out.
    for (const Node* p = parent_; p; p = p->parent_)
        t = AffineTransformConcat(t, p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return AffineTransformInvert(nodeToWorldTransform());
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return PointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return PointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    // The anchor is subtracted after the conversion, in unscaled node units.
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::boundingBox() const {
    return RectApplyAffineTransform({0, 0, contentSize_.width, contentSize_.height},
                                    nodeToParentTransform());
}

void Node::setAdditionalTransform(const AffineTransform& transform) {
    additional_ = transform;
    hasAdditional_ = true;
    // Not transformChanged, which would clear the flag just set.
    toParentValid_ = false;
}

// --- Lifecycle ----------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are walked: a child added by a callback is then entered by addChild,
    // and a removal of this node meanwhile still runs its onExit.
    running_ = true;
    resumeSchedulerAndActions();
    forEachChild(this, [](Node* c) { c->onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
    forEachChild(this, [](Node* c) { c->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChild(this, [](Node* c) { c->onExitTransitionDidStart(); });
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the walk, so a child added by a callback is not entered under a parent that
    // is leaving.
    running_ = false;
    forEachChild(this, [](Node* c) { c->onExit(); });
}

void Node::cleanup() {
    // Detaching without cleanup skips this, so actions and schedules stay paused until the next
    // onEnter.
    stopAllActions();
    unscheduleAllSelectors();
    forEachChild(this, [](Node* c) { c->cleanup(); });
}

// --- Actions ------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    assert(action && "runAction: the action is null");
    if (!action) return nullptr;
    // On a node that is not running the action is added paused, and onEnter resumes it. The
    // schedule calls below pass the same flag.
    actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actionManager().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    actionManager().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    actionManager().removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return actionManager().getActionByTag(tag, this);
}
unsigned Node::numberOfRunningActions() const {
    return actionManager().numberOfRunningActionsInTarget(this);
}

// --- Scheduling ---------------------------------------------------------------------------

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate(this, !running_);
}
void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}
void Node::update(float) {}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    scheduler().schedule(this, selector, interval, !running_);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    scheduler().unschedule(this, selector);
}
bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return scheduler().isScheduled(this, selector);
}
void Node::unscheduleAllSelectors() {
    scheduler().unscheduleAll(this);
}

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

// onEnter calls this unconditionally, so a manual pause does not survive re-entering the tree.
void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

// --- Drawing ------------------------------------------------------------------------------

void Node::visit(RenderQueue& queue, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
    if (!visible_) return;
    const AffineTransform world = AffineTransformConcat(nodeToParentTransform(), parentToWorld);
    const uint8_t displayed = static_cast<uint8_t>(unsigned(opacity_) * parentOpacity / 255);
    // Without cascading, children start from 255 and show their own opacity alone.
    const uint8_t forChildren = cascadeOpacity_ ? displayed : 255;
    // The loops below index the live list directly, so drawing must not add or remove children.
    settleChildren();
    size_t i = 0;
    // The list is sorted by z, so the negative ones form a prefix and the second loop continues
    // where this one stops.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
        children_[i]->visit(queue, world, forChildren);
    draw(queue, world, displayed);
    for (; i < children_.size(); ++i) children_[i]->visit(queue, world, forChildren);
}

void Node::draw(RenderQueue&, const AffineTransform&, uint8_t) {}

}  // namespace engine
