/*
 * Scale actions interpolate each axis on its own between a start and an end scale. The relative
 * kind reuses the absolute kind's update and only fills in the end scale when it starts, once the
 * node's current scale is known.
 */
#include "engine/actions/action_scale.h"

#include "engine/scene/node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return engine::create<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    return engine::create<ScaleTo>(duration, sx, sy);
}

bool ScaleTo::init(float duration, float sx, float sy) {
    endX_ = sx;
    endY_ = sy;
    return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, endX_, endY_);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return engine::create<ScaleBy>(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    return engine::create<ScaleBy>(duration, sx, sy);
}

bool ScaleBy::init(float duration, float sx, float sy) {
    byX_ = sx;
    byY_ = sy;
    return initWithDuration(duration);
}

ScaleBy* ScaleBy::clone() const {
    // Copies the factors rather than the end scale, which belongs to one run on one node.
    return create(duration_, byX_, byY_);
}

ScaleBy* ScaleBy::reverse() const {
    if (byX_ == 0 || byY_ == 0) return nullptr;
    // Factors 2 and 4 become 0.5 and 0.25, which restores the scale if started where the forward
    // action ended.
    return create(duration_, 1 / byX_, 1 / byY_);
}

void ScaleBy::startWithTarget(Node* target) {
    // Must come first, as it reads the start scale used below. Run twice with factor 2 on a node
    // at scale 1, the action ends at 2 and then at 4.
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

}  // namespace engine
