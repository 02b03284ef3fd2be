#pragma once

#include <array>

namespace desktop {

// The accelerometer of a desk: flat, upside down, or leaning towards the held arrow keys, always
// eased towards where it should be. While arrows are held the lean grows from nothing to 60
// degrees over a second and a half, so a tap tilts the device a little and a long press all the
// way; once no arrow is held the next press starts from nothing again. Readings in g.
class WindowTilt {
  public:
    enum Arrow { Left, Right, Up, Down };
    static constexpr double kLeanDegrees = 60;
    static constexpr double kLeanRampDegreesPerSecond = 40;
    struct Reading {
        double x = 0, y = 0, z = -1;
    };

    void setArrow(Arrow arrow, bool held);
    void layFlat() { rest_ = {0, 0, -1}; }
    void turnUpsideDown() { rest_ = {0, 1, 0}; }
    // Lets the lean of the held arrows grow by `seconds`, moves the reading that much further
    // towards its target and returns it.
    Reading step(double seconds);
    Reading target() const;
    // Degrees the held arrows lean the device now.
    double lean() const { return leanDegrees_; }

  private:
    bool anyArrowHeld() const;

    std::array<bool, 4> held_{};
    double leanDegrees_ = 0;
    Reading rest_;
    Reading now_;
};

}  // namespace desktop
