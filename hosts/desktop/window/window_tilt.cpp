#include "hosts/desktop/window/window_tilt.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {
// Time constant of the easing: the reading is most of the way there after a quarter second.
constexpr double kEaseSeconds = 0.08;

double length(const WindowTilt::Reading& r) {
    return std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
}
}  // namespace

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
    if (sideLength < 1e-9) return rest_;
    const double lean = leanDegrees_ * M_PI / 180;
    const double c = std::cos(lean), s = std::sin(lean) / sideLength;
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
    const double k = 1 - std::exp(-seconds / kEaseSeconds);
    Reading next{now_.x + (goal.x - now_.x) * k, now_.y + (goal.y - now_.y) * k,
                 now_.z + (goal.z - now_.z) * k};
    const double l = length(next);
    // Halfway between opposite directions the sum vanishes; go straight to the goal then.
    now_ = l > 1e-6 ? Reading{next.x / l, next.y / l, next.z / l} : goal;
    return now_;
}

}  // namespace desktop
