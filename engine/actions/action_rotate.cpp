/*
 * Rotation actions record the node's angle at start and interpolate linearly from it. The absolute
 * kind also works out its turn at that moment, because the shortest way depends on the starting
 * angle.
 */
#include "engine/actions/action_rotate.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {
// Brings an angle difference into (−180, 180].
float shortestTurn(float degrees) {
    // fmod keeps the sign, so the result lies between −360 and 360 and one correction is enough:
    // 340 becomes −20, and −180 becomes 180.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
}  // namespace

RotateTo* RotateTo::create(float duration, float degrees) {
    return engine::create<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
    return create(duration_, end_);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // From 350 to 10 the difference of −340 becomes 20, so the node ends at 370 rather than
    // turning back through 340 degrees.
    diff_ = shortestTurn(end_ - start_);
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return engine::create<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    angle_ = degrees;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const {
    return create(duration_, angle_);
}
RotateBy* RotateBy::reverse() const {
    return create(duration_, -angle_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // The angle is not reduced, so 720 makes two full turns.
    if (target_) target_->setRotation(start_ + angle_ * t);
}

}  // namespace engine
