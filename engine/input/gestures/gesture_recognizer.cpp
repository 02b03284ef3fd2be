/*
 * Ties a recognizer's touch registration to its time in the scene and passes finished gestures on.
 * onEnter() registers it with the touch dispatcher and onExit() takes it out and drops any gesture
 * in progress; subclasses do the tracking and call report(), which prefers the callback and
 * otherwise uses the target and selector. The two setters clear each other's fields, so one
 * receiver at most is set.
 */
#include "engine/input/gestures/gesture_recognizer.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"

namespace engine {

GestureRecognizer::~GestureRecognizer() {
    // Covers a recognizer destroyed without onExit(). The exists() test comes first so that
    // shared() is not called when there is no director.
    if (registered_ && Director::exists())
        Director::shared().getTouchDispatcher().removeDelegate(this);
}

void GestureRecognizer::setTarget(Ref* target, SEL_CallFuncO selector) {
    target_ = target;
    selector_ = selector;
    callback_ = nullptr;
}

void GestureRecognizer::setCallback(std::function<void(Ref*)> callback) {
    target_ = nullptr;
    selector_ = nullptr;
    callback_ = std::move(callback);
}

bool GestureRecognizer::isPositionInBounds(const Point& location) const {
    const Node* area = getParent();
    if (!area) return false;
    const Size size = area->getContentSize();
    return Rect{0, 0, size.width, size.height}.containsPoint(area->convertToNodeSpace(location));
}

void GestureRecognizer::onEnter() {
    Director::shared().getTouchDispatcher().addTargetedDelegate(this, kTouchPriority,
                                                                cancelsTouches_);
    registered_ = true;
    Node::onEnter();
}

void GestureRecognizer::onExit() {
    Director::shared().getTouchDispatcher().removeDelegate(this);
    registered_ = false;
    // Touches no longer arrive at this point, so the cleared state cannot be filled again before
    // the next onEnter().
    reset();
    Node::onExit();
}

void GestureRecognizer::report(Ref* gesture) {
    RetainGuard keep(gesture);
    if (callback_) {
        // The copy keeps the function alive while it runs, even if it calls setCallback() or
        // destroys this recognizer.
        std::function<void(Ref*)> call = callback_;
        call(gesture);
    } else if (target_ && selector_) {
        (target_->*selector_)(gesture);
    }
}

int64_t GestureRecognizer::nowMilliseconds() {
    // A fixed-step frame is 16⅔ ms, never near a half, so rounding keeps whole-frame spans exact.
    return static_cast<int64_t>(std::llround(Clock::now() * 1000.0));
}

}  // namespace engine
