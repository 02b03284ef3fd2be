/*
 * Plays wheel notches as two fingers on a level line around the point where the pinch began. turn
 * starts the pinch when needed, and update must be called regularly, as only it notices that the
 * wheel has come to rest.
 */
#include "hosts/desktop/window/wheel_pinch.h"

#include <algorithm>

namespace desktop {

using Phase = engine::TouchDispatcher::Phase;

void WheelPinch::place(Phase phase) {
    sink_(phase, 0, {centre_.x - gap_ / 2, centre_.y});
    sink_(phase, 1, {centre_.x + gap_ / 2, centre_.y});
}

void WheelPinch::turn(engine::Point pixel, int notches, double now) {
    if (notches == 0) return;
    if (!active_) {
        active_ = true;
        centre_ = pixel;
        gap_ = kStartGap;
        place(Phase::Began);
    }
    // The first notch outwards goes down at a gap of 120 and moves to 136, so each finger shifts 8
    // pixels.
    gap_ = std::clamp(gap_ + kNotch * static_cast<float>(notches), kNarrowestGap, kWidestGap);
    place(Phase::Moved);
    lastTurn_ = now;
}

void WheelPinch::update(double now) {
    if (active_ && now - lastTurn_ >= kRestSeconds) end();
}

void WheelPinch::end() {
    if (!active_) return;
    place(Phase::Ended);
    active_ = false;
}

void WheelPinch::cancel() {
    if (!active_) return;
    place(Phase::Cancelled);
    active_ = false;
}

}  // namespace desktop
