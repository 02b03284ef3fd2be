#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Action;
class RenderQueue;
class Touch;

using SEL_SCHEDULE = void (Ref::*)(float);
#define schedule_selector(SELECTOR) static_cast<engine::SEL_SCHEDULE>(&SELECTOR)

inline constexpr int kNodeTagInvalid = -1;

// A scene-graph node. Children are retained and kept sorted by (z, order of arrival), so the
// children array is the drawing order. Rotation is in degrees, positive clockwise on screen.
//
// Schedules and actions of a node tick only while it is running (between onEnter and onExit).
// Removing children, stopping actions or unscheduling from inside any callback is safe; a child
// removed during a lifecycle walk of its former parent is left out of the rest of that walk.
class Node : public Ref {
  public:
    Node();
    ~Node() override;
    virtual bool init();

    // --- Tree -------------------------------------------------------------------------------
    // Adding to a running parent runs the child's onEnter and onEnterTransitionDidFinish at once.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const {
        settleChildren();
        return children_;
    }
    int getChildrenCount() const { return static_cast<int>(getChildren().size()); }
    Node* getParent() const { return parent_; }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Moves the child to `zOrder`, after every sibling already at that z.
    virtual void reorderChild(Node* child, int zOrder);
    int getZOrder() const { return zOrder_; }

    // --- Geometry ---------------------------------------------------------------------------
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point{x, y}); }
    virtual const Point& getPosition() const { return position_; }
    virtual void setPositionX(float x);
    virtual void setPositionY(float y);
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    // Normalised to the content size; also the pivot of scale and rotation.
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return anchorPoint_; }
    Point getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    // Meaningful when scaleX equals scaleY.
    float getScale() const { return scaleX_; }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    virtual float getRotation() const { return rotation_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // True for scenes and layers: the position is the lower-left corner whatever the anchor.
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    bool isRunning() const { return running_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    // --- Colour and opacity -----------------------------------------------------------------
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    // When on, children are drawn with their opacity × this node's displayed opacity / 255.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    uint8_t getDisplayedOpacity() const;

    // --- Transforms -------------------------------------------------------------------------
    virtual AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // The same, with the origin at the anchor point.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content box (0, 0, w, h) under the node-to-parent transform, as an axis-aligned box.
    Rect boundingBox() const;
    // An extra transform applied after the node's own (in parent space) until position, scale,
    // rotation or anchor next change. A new call replaces the previous one.
    void setAdditionalTransform(const AffineTransform& transform);
    bool hasAdditionalTransform() const { return hasAdditional_; }

    // --- Lifecycle --------------------------------------------------------------------------
    // Overrides call the base. onEnter registers this node's own handlers, then the children's.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops every action and schedule of this node and its subtree.
    virtual void cleanup();

    // --- Actions ----------------------------------------------------------------------------
    // The action starts on this node now; it is first stepped in this frame's action pass when
    // started from input, otherwise in the next frame.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    // Running top-level actions only; a finished action is gone from the step it finished in.
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // --- Scheduling -------------------------------------------------------------------------
    // update(dt) every frame, after the action pass, in the order nodes were scheduled.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // The selector is called with the time since its last call once that reaches `interval`;
    // the first frame only arms the timer. Scheduling it again changes the interval.
    void schedule(SEL_SCHEDULE selector, float interval = 0);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- Drawing ----------------------------------------------------------------------------
    // Draws this node and its subtree (children with z < 0 first, then this, then the rest).
    virtual void visit(RenderQueue& queue, const AffineTransform& parentToWorld,
                       uint8_t parentOpacity);
    // This node's own content. `nodeToWorld` maps node space to screen points.
    virtual void draw(RenderQueue& queue, const AffineTransform& nodeToWorld,
                      uint8_t displayedOpacity);

  protected:
    void setRunning(bool running) { running_ = running; }
    void transformChanged() {
        hasAdditional_ = false;
        toParentValid_ = false;
    }
    // False for a node whose position or rotation is read from elsewhere each time (a physics
    // body): its transform is then computed afresh whenever it is asked for.
    virtual bool isTransformCacheable() const { return true; }
    // Hook for subclasses that keep children in a second structure (sprite batches).
    virtual void childRemoved(Node*) {}

    Point position_;
    Point anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;

  private:
    void insertChild(Node* child, int zOrder);
    // `leading`: the child is the first still listed, so its entry may be dropped later.
    void detachChild(Node* child, bool cleanup, bool leading = false);
    void settleChildren() const {
        if (detachedInFront_ == 0) return;
        children_.erase(children_.begin(), children_.begin() + detachedInFront_);
        detachedInFront_ = 0;
    }

    // removeAllChildren takes the children away from the front; the entries of those already
    // gone are erased together the next time the list is read or changed, so emptying a parent
    // costs its child count rather than its square.
    mutable std::vector<Node*> children_;
    mutable size_t detachedInFront_ = 0;
    Node* parent_ = nullptr;
    int zOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    int tag_ = kNodeTagInvalid;
    bool visible_ = true;
    bool running_ = false;
    bool ignoreAnchor_ = false;
    bool cascadeOpacity_ = false;
    bool hasAdditional_ = false;
    AffineTransform additional_;
    // nodeToParentTransform, kept until position, anchor, size, scale or rotation change.
    mutable AffineTransform toParent_;
    mutable bool toParentValid_ = false;
    uint8_t opacity_ = 255;
    Color3B color_ = ColorWhite;
    void* userData_ = nullptr;
};

}  // namespace engine
