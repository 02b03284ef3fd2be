#pragma once

#include "hosts/desktop/window/window_fingers.h"

namespace desktop {

// The mouse wheel as a pinch: the first notch puts fingers 0 and 1 down either side of the
// pointer, each notch away from the player spreads them and each towards the player closes
// them, and once the wheel has rested a moment both lift. Pixels are frame pixels; times are
// the caller's seconds. The window ends it before any button press, so the mouse's own
// fingers never meet it.
class WheelPinch {
  public:
    static constexpr float kStartGap = 120;
    static constexpr float kNotch = 16;
    static constexpr float kNarrowestGap = 8;
    static constexpr float kWidestGap = 4000;
    static constexpr double kRestSeconds = 0.3;

    explicit WheelPinch(WindowFingers::Sink sink) : sink_(std::move(sink)) {}

    // `notches` > 0 spreads, < 0 closes; 0 does nothing.
    void turn(engine::Point pixel, int notches, double now);
    // Lifts both fingers once the wheel has rested kRestSeconds.
    void update(double now);
    // Lifts both fingers now.
    void end();
    // Cancels both fingers (the window lost the focus).
    void cancel();
    bool isActive() const { return active_; }

  private:
    void place(engine::TouchDispatcher::Phase phase);

    WindowFingers::Sink sink_;
    bool active_ = false;
    engine::Point centre_;
    float gap_ = kStartGap;
    double lastTurn_ = 0;
};

}  // namespace desktop
