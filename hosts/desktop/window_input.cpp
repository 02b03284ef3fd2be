/*
 * Turns mouse and keyboard actions into touch events, and held arrow keys into a gravity reading.
 * Finger changes pass through send(), which updates the per-finger state and then calls the sink;
 * the drag state tells whether the mouse owns no finger, finger 0, or fingers 0 and 1. A quick tap
 * lasts until the next frameDone(), so that has to run once a frame. The tilt works apart from the
 * fingers: step() grows the lean, asks target() for the goal and eases towards it.
 */
#include "hosts/desktop/window_input.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {
using Phase = engine::TouchDispatcher::Phase;

// Time constant of the easing: the reading is most of the way there after a quarter second.
constexpr double kEaseSeconds = 0.08;

double length(const WindowTilt::Reading& r) {
    return std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
}
}  // namespace

void WindowFingers::send(Phase phase, int id, engine::Point pixel) {
    down_[id] = phase == Phase::Began || phase == Phase::Moved;
    // A lifted finger loses its quick mark, so frameDone() cannot lift a later finger that took
    // the same id.
    if (!down_[id]) quick_[id] = false;
    at_[id] = pixel;
    sink_(phase, id, pixel);
}

void WindowFingers::press(engine::Point pixel, bool shift, bool ctrl) {
    if (drag_ != Drag::None) return;
    if (shift) {
        for (int id = 1; id < kMaxFingers; ++id) {
            if (!down_[id]) {
                send(Phase::Began, id, pixel);
                return;
            }
        }
        return;
    }
    // Finger 1 may already be down from Shift or a quick tap; a pinch needs it, so the press is
    // then ignored.
    if (down_[0] || (ctrl && down_[1])) return;
    send(Phase::Began, 0, pixel);
    if (ctrl) {
        send(Phase::Began, 1, pixel);
        pinchCentre_ = pixel;
        drag_ = Drag::Pinch;
    } else {
        dragStart_ = pixel;
        drag_ = Drag::Finger;
    }
}

void WindowFingers::ctrlPressed() {
    if (drag_ != Drag::Finger || down_[1]) return;
    pinchCentre_ = dragStart_;
    // A drag that began at (100, 200) and is now at (130, 200) puts finger 1 at (70, 200).
    send(Phase::Began, 1, pinchCentre_ * 2 - at_[0]);
    drag_ = Drag::Pinch;
}

void WindowFingers::move(engine::Point pixel) {
    if (drag_ == Drag::None || pixel == at_[0]) return;
    send(Phase::Moved, 0, pixel);
    if (drag_ == Drag::Pinch) send(Phase::Moved, 1, pinchCentre_ * 2 - pixel);
}

void WindowFingers::release(engine::Point pixel) {
    if (drag_ == Drag::None) return;
    send(Phase::Ended, 0, pixel);
    if (drag_ == Drag::Pinch) send(Phase::Ended, 1, pinchCentre_ * 2 - pixel);
    drag_ = Drag::None;
}

void WindowFingers::shiftReleased() {
    // In a pinch finger 1 belongs to the mouse, so the fingers held with Shift start at 2.
    const int firstHeld = drag_ == Drag::Pinch ? 2 : 1;
    for (int id = firstHeld; id < kMaxFingers; ++id) {
        if (down_[id]) send(Phase::Ended, id, at_[id]);
    }
}

void WindowFingers::quickTap(engine::Point pixel) {
    for (int id = 1; id < kMaxFingers; ++id) {
        if (!down_[id]) {
            send(Phase::Began, id, pixel);
            quick_[id] = true;
            return;
        }
    }
}

void WindowFingers::repressHeld() {
    const int firstHeld = drag_ == Drag::Pinch ? 2 : 1;
    for (int id = firstHeld; id < kMaxFingers; ++id) {
        // A quick tap's finger is left for frameDone() to lift.
        if (!down_[id] || quick_[id]) continue;
        send(Phase::Ended, id, at_[id]);
        send(Phase::Began, id, at_[id]);
    }
}

void WindowFingers::frameDone() {
    for (int id = 1; id < kMaxFingers; ++id) {
        if (!quick_[id]) continue;
        quick_[id] = false;
        if (down_[id]) send(Phase::Ended, id, at_[id]);
    }
}

void WindowFingers::cancelAll() {
    for (int id = 0; id < kMaxFingers; ++id) {
        if (down_[id]) send(Phase::Cancelled, id, at_[id]);
    }
    drag_ = Drag::None;
}

void WindowTilt::setArrow(Arrow arrow, bool held) {
    held_[arrow] = held;
}

WindowTilt::Reading WindowTilt::target() const {
    const double dx = (held_[Right] ? 1 : 0) - (held_[Left] ? 1 : 0);
    const double dy = (held_[Up] ? 1 : 0) - (held_[Down] ? 1 : 0);
    // The lean direction without its part along the resting gravity, so it turns that vector.
    const double along = dx * rest_.x + dy * rest_.y;
    Reading side{dx - along * rest_.x, dy - along * rest_.y, -along * rest_.z};
    const double sideLength = length(side);
    // No sideways part is left when no arrow is held, when opposite arrows cancel, or when Up or
    // Down is held upside down, where it runs along the resting gravity.
    if (sideLength < 1e-9) return rest_;
    const double lean = leanDegrees_ * M_PI / 180;
    const double c = std::cos(lean), s = std::sin(lean) / sideLength;
    // Lying flat with Right held at the full 60 degrees gives about (0.87, 0, -0.5).
    return {rest_.x * c + side.x * s, rest_.y * c + side.y * s, rest_.z * c + side.z * s};
}

bool WindowTilt::anyArrowHeld() const {
    return held_[Left] || held_[Right] || held_[Up] || held_[Down];
}

WindowTilt::Reading WindowTilt::step(double seconds) {
    leanDegrees_ = anyArrowHeld()
                       ? std::min(kLeanDegrees, leanDegrees_ + kLeanRampDegreesPerSecond * seconds)
                       : 0;
    const Reading goal = target();
    // The share of the gap closed follows the time passed, not the number of calls: about 19% for
    // 1/60 s.
    const double k = 1 - std::exp(-seconds / kEaseSeconds);
    Reading next{now_.x + (goal.x - now_.x) * k, now_.y + (goal.y - now_.y) * k,
                 now_.z + (goal.z - now_.z) * k};
    // Blending two unit vectors gives a shorter one, so the result is scaled back to 1 g.
    const double l = length(next);
    // Halfway between opposite directions the sum vanishes; go straight to the goal then.
    now_ = l > 1e-6 ? Reading{next.x / l, next.y / l, next.z / l} : goal;
    return now_;
}

}  // namespace desktop
