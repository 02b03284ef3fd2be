/*
 * Turns one finger's press and lift into a swipe with a direction. onTouchBegan() claims a touch
 * and notes its place and time; onTouchEnded() checks the time and bounds, lets directionFor()
 * choose a direction and reports it. Moves between the two are not looked at, so the path taken
 * does not matter.
 */
#include "engine/input/gestures/swipe_gesture_recognizer.h"

#include "engine/input/touch.h"

namespace engine {

bool Swipe::init(int direction, const Point& location) {
    direction_ = direction;
    location_ = location;
    return true;
}

SwipeGestureRecognizer* SwipeGestureRecognizer::create() {
    return engine::create<SwipeGestureRecognizer>();
}

SwipeGestureRecognizer* SwipeGestureRecognizer::create(Ref* target, SEL_CallFuncO selector) {
    SwipeGestureRecognizer* recognizer = create();
    if (recognizer) recognizer->setTarget(target, selector);
    return recognizer;
}

bool SwipeGestureRecognizer::init() {
    return GestureRecognizer::init();
}

// The order of the candidates decides, not the longer axis: a travel of (70, -80) gives right, or
// down if the mask leaves out right. A travel of (50, 50) is about 70.7 points long but gives 0,
// because neither axis reaches 60.
int SwipeGestureRecognizer::directionFor(const Point& start, const Point& end) const {
    if (ccpDistance(start, end) < kMinDistance) return 0;
    const Point d = end - start;
    const struct {
        int code;
        float travel;
    } candidates[] = {
        {kSwipeDirectionRight, d.x},
        {kSwipeDirectionLeft, -d.x},
        {kSwipeDirectionUp, d.y},
        {kSwipeDirectionDown, -d.y},
    };
    for (const auto& c : candidates) {
        if (c.travel >= kMinDistance && (directionMask_ & c.code)) return c.code;
    }
    return 0;
}

bool SwipeGestureRecognizer::onTouchBegan(Touch* touch) {
    // While one finger is tracked others are refused, so their lifts never reach this recognizer.
    if (tracked_ || !isPositionInBounds(touch->getLocation())) return false;
    tracked_ = touch;
    start_ = touch->getLocation();
    startMs_ = nowMilliseconds();
    return true;
}

void SwipeGestureRecognizer::onTouchEnded(Touch* touch) {
    if (touch != tracked_) return;
    // Cleared before the checks and the report, so a rejected swipe also frees the recognizer for
    // the next finger.
    tracked_ = nullptr;
    const Point end = touch->getLocation();
    if (nowMilliseconds() - startMs_ > kMaxDurationMs || !isPositionInBounds(end)) return;
    if (const int direction = directionFor(start_, end))
        report(engine::create<Swipe>(direction, end));
}

void SwipeGestureRecognizer::onTouchCancelled(Touch* touch) {
    if (touch == tracked_) tracked_ = nullptr;
}

void SwipeGestureRecognizer::reset() {
    tracked_ = nullptr;
}

}  // namespace engine
