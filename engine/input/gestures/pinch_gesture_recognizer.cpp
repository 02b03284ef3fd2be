/*
 * Tracks two fingers and reports whether they are nearer or farther apart than at the start. The
 * first touch fills slot 0 and waits; the second fills slot 1, which is what isPinching() tests,
 * and fixes the start distance. Moves then produce steps, and release() keeps slot 0 filled
 * whenever a finger remains.
 */
#include "engine/input/gestures/pinch_gesture_recognizer.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/input/touch.h"

namespace engine {

PinchGestureRecognizer* PinchGestureRecognizer::create() {
    return engine::create<PinchGestureRecognizer>();
}

PinchGestureRecognizer* PinchGestureRecognizer::create(Ref* target, SEL_CallFuncO selector) {
    PinchGestureRecognizer* recognizer = create();
    if (recognizer) recognizer->setTarget(target, selector);
    return recognizer;
}

bool PinchGestureRecognizer::init() {
    return GestureRecognizer::init();
}

// Both slots must be filled; callers check or set them first.
float PinchGestureRecognizer::currentDistance() const {
    return ccpDistance(fingers_[0]->getLocation(), fingers_[1]->getLocation());
}

bool PinchGestureRecognizer::onTouchBegan(Touch* touch) {
    if (isPinching() || !isPositionInBounds(touch->getLocation())) return false;
    if (!fingers_[0]) {
        fingers_[0] = touch;
        return true;
    }
    fingers_[1] = touch;
    startDistance_ = stepDistance_ = currentDistance();
    stepped_ = false;
    return true;
}

void PinchGestureRecognizer::onTouchMoved(Touch* touch) {
    if (!isPinching() || (touch != fingers_[0] && touch != fingers_[1])) return;
    const uint64_t frame = Clock::frame();
    // Two fingers moving in one frame arrive as two calls, and the second is dropped here.
    // stepped_ tells a real step from a frame number left by an earlier pinch.
    if (stepped_ && stepFrame_ == frame) return;
    const float distance = currentDistance();
    // Small moves add up because stepDistance_ stays put: from 100, a move to 100.6 is ignored,
    // then 101.2 counts as a step of 1.2.
    if (std::fabs(distance - stepDistance_) < kMinStep) return;
    stepDistance_ = distance;
    stepFrame_ = frame;
    stepped_ = true;
    // Back at exactly the start distance there is no type to report, yet the step is used up. With
    // a start of 100, going to 120 and then 110 reports open twice, since the start is the
    // reference and not the last step.
    if (distance == startDistance_) return;
    report(engine::create<Pinch>(distance < startDistance_ ? kPinchTypeClose : kPinchTypeOpen));
}

void PinchGestureRecognizer::release(Touch* touch) {
    if (touch == fingers_[1]) {
        fingers_[1] = nullptr;
    } else if (touch == fingers_[0]) {
        // The remaining finger moves down to slot 0, because onTouchBegan() puts the next touch in
        // slot 1 whenever slot 0 is taken.
        fingers_[0] = fingers_[1];
        fingers_[1] = nullptr;
    }
}

void PinchGestureRecognizer::onTouchEnded(Touch* touch) {
    release(touch);
}
void PinchGestureRecognizer::onTouchCancelled(Touch* touch) {
    release(touch);
}

void PinchGestureRecognizer::reset() {
    fingers_[0] = fingers_[1] = nullptr;
}

}  // namespace engine
