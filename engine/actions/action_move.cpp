/*
 * Position actions record where the node stands when they start, then compute every step from that
 * point and the progress. Nothing is accumulated between steps, so rounding does not build up and
 * a skipped frame does not change where the move ends. The start position is taken anew on each
 * start, so it is not part of a clone.
 */
#include "engine/actions/action_move.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Point& position) {
    return engine::create<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Point& position) {
    end_ = position;
    return initWithDuration(duration);
}

MoveTo* MoveTo::clone() const {
    return create(duration_, end_);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (target_) target_->setPosition(start_ + (end_ - start_) * t);
}

MoveBy* MoveBy::create(float duration, const Point& delta) {
    return engine::create<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Point& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}
// Undoes the move only if it starts where the forward move ended, since it too is relative.
MoveBy* MoveBy::reverse() const {
    return create(duration_, -delta_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

JumpBy* JumpBy::create(float duration, const Point& delta, float height, unsigned jumps) {
    return engine::create<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Point& delta, float height, unsigned jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}
JumpBy* JumpBy::reverse() const {
    // Only the displacement is negated; the height keeps its sign, so the hops still rise the same
    // way.
    return create(duration_, -delta_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // Progress within the current hop, from 0 up to 1. With 2 jumps, t = 0.25 gives 0.5, the top
    // of the first hop, and t = 0.5 gives 0, the landing between them.
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // 4 × hop × (1 − hop) peaks at 1 when hop is 0.5, so height_ is the full rise. At t = 1 hop is
    // 0 for a whole number of jumps, leaving exactly delta_.
    const float y = height_ * 4 * hop * (1 - hop) + delta_.y * t;
    target_->setPosition(start_ + Point{delta_.x * t, y});
}

}  // namespace engine
