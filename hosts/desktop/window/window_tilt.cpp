/*
 * Turns held arrow keys and a pointer drag into a gravity reading that swings smoothly. The
 * setters only store input; step() advances the arrows' ramp, works out the goal from both inputs
 * and eases the current reading towards it, so it has to be called once per time slice.
 */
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

WindowTilt::Lean WindowTilt::pointerLean(double dx, double dy, double windowHeight) {
    const double distance = std::hypot(dx, dy);
    const double full = windowHeight * kFullLeanWindowHeights;
    // A window so short that full lean falls inside the dead zone would make the divisor below
    // zero or negative.
    if (distance <= kDeadZone || full <= kDeadZone) return {};
    const double degrees =
        kLeanDegrees * std::min(1.0, (distance - kDeadZone) / (full - kDeadZone));
    return {degrees * dx / distance, -degrees * dy / distance};
}

void WindowTilt::setPointer(double dx, double dy, double windowHeight) {
    pointer_ = pointerLean(dx, dy, windowHeight);
}

WindowTilt::Lean WindowTilt::totalLean() const {
    // Opposite keys cancel, and dividing by the length keeps diagonals no steeper: Right with Up
    // gives each axis about 0.71 of leanDegrees_.
    const double dx = (held_[Right] ? 1 : 0) - (held_[Left] ? 1 : 0);
    const double dy = (held_[Up] ? 1 : 0) - (held_[Down] ? 1 : 0);
    const double arrows = std::hypot(dx, dy);
    Lean total = pointer_;
    if (arrows > 0) {
        total.x += leanDegrees_ * dx / arrows;
        total.y += leanDegrees_ * dy / arrows;
    }
    const double degrees = std::hypot(total.x, total.y);
    if (degrees > kLeanDegrees) {
        total.x *= kLeanDegrees / degrees;
        total.y *= kLeanDegrees / degrees;
    }
    return total;
}

// The lean asked for, not yet eased as step()'s reading is.
double WindowTilt::lean() const {
    const Lean total = totalLean();
    return std::hypot(total.x, total.y);
}

WindowTilt::Reading WindowTilt::target() const {
    const Lean total = totalLean();
    // The lean direction without its part along the resting gravity, so it turns that vector.
    const double along = total.x * rest_.x + total.y * rest_.y;
    // With rest_ at (0, 0, -1), nothing is removed, and a 30 degree lean to the right gives (0.5,
    // 0, -0.87).
    Reading side{total.x - along * rest_.x, total.y - along * rest_.y, -along * rest_.z};
    const double sideLength = length(side);
    if (sideLength < 1e-9) return rest_;
    const double lean = std::hypot(total.x, total.y) * M_PI / 180;
    const double c = std::cos(lean), s = std::sin(lean) / sideLength;
    return {rest_.x * c + side.x * s, rest_.y * c + side.y * s, rest_.z * c + side.z * s};
}

bool WindowTilt::anyArrowHeld() const {
    return held_[Left] || held_[Right] || held_[Up] || held_[Down];
}

WindowTilt::Reading WindowTilt::step(double seconds) {
    // Letting go of the last arrow restarts the ramp from zero; the easing below still brings the
    // reading back gradually.
    leanDegrees_ = anyArrowHeld()
                       ? std::min(kLeanDegrees, leanDegrees_ + kLeanRampDegreesPerSecond * seconds)
                       : 0;
    const Reading goal = target();
    // The exponential makes the easing depend on elapsed time rather than frame count; a 1/60 s
    // step covers about 19% of the gap.
    const double k = 1 - std::exp(-seconds / kEaseSeconds);
    Reading next{now_.x + (goal.x - now_.x) * k, now_.y + (goal.y - now_.y) * k,
                 now_.z + (goal.z - now_.z) * k};
    // Blending two directions shortens the vector, so it is scaled back to length 1.
    const double l = length(next);
    // Halfway between opposite directions the sum vanishes; go straight to the goal then.
    now_ = l > 1e-6 ? Reading{next.x / l, next.y / l, next.z / l} : goal;
    return now_;
}

}  // namespace desktop
