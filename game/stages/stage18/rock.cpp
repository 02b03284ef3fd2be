#include "game/stages/stage18/rock.h"

#include <algorithm>

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "game/stages/stage18/rock_delegate.h"
#include "game/util/node_helper.h"

namespace stage18 {

namespace {
constexpr const char* kSheet = "lv18_obj.png";
constexpr engine::Rect kRockRect{224, 0, 72, 64};
}  // namespace

bool Rock::init(const engine::Point& point) {
    if (!initWithFile(kSheet, kRockRect)) return false;
    restPosition_ = point;
    setPosition(point);
    return true;
}

void Rock::onEnter() {
    Sprite::onEnter();
    engine::Director::shared().getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

void Rock::onExit() {
    Sprite::onExit();
    engine::Director::shared().getTouchDispatcher().removeDelegate(
        static_cast<engine::TargetedTouchDelegate*>(this));
}

bool Rock::onTouchBegan(engine::Touch* touch) {
    return state == kStateMovable && NodeHelper::touchInNode(this, touch, kTouchMargin);
}

void Rock::onTouchMoved(engine::Touch* touch) {
    if (state != kStateMovable) return;
    const float offset = strokeOffset(touch);
    if (pushAsideIfPast(offset)) return;
    setAdditionalTransform(engine::AffineTransform::make(1, 0, 0, 1, offset, 0));
}

// The lift may carry the stroke's last stretch (a move that came with it, or a finger that
// started where another left the rock): it crosses kOpenX as a move would.
void Rock::onTouchEnded(engine::Touch* touch) {
    if (state != kStateMovable) return;
    const float offset = strokeOffset(touch);
    if (pushAsideIfPast(offset)) return;
    setPositionX(getPosition().x + offset);
}

bool Rock::pushAsideIfPast(float offset) {
    if (!(getPosition().x + offset < kOpenX)) return false;
    engine::RetainGuard keep(this);
    if (delegate_) delegate_->rockDragFinished();
    setPositionX(kOpenX);
    setState(kStatePushedAside);
    return true;
}

// A stroke the system takes away moves nothing, and leaves the rock drawn where it lies.
void Rock::onTouchCancelled(engine::Touch*) {
    if (state == kStateMovable) setPosition(getPosition());
}

float Rock::strokeOffset(const engine::Touch* touch) const {
    const float travel = touch->getLocation().x - touch->getStartLocation().x;
    // At 250 with a rest of 266, a 320-point stroke to the right gives 20, cut to 16; leftward
    // travel has no limit here.
    return std::min(travel / kFollowDivisor, restPosition_.x - getPosition().x);
}

float Rock::getDrawnX() const {
    return nodeToParentTransform().tx + getAnchorPointInPoints().x;
}

}  // namespace stage18
