#pragma once

#include <array>

namespace desktop {

// The accelerometer of a desk: flat, upside down, or leaning towards the held arrow keys and the
// mouse, always eased towards where it should be. While arrows are held the lean grows from
// nothing to 60 degrees over a second and a half, so a tap tilts the device a little and a long
// press all the way; once no arrow is held the next press starts from nothing again. Two arrows
// lean it between their sides. While the right mouse button is held the device leans towards
// the pointer, by as much as the pointer is away from where the button went down, and keeps that
// lean until the button is let go. Arrows and mouse add up, to 60 degrees at most. Readings in g.
class WindowTilt {
  public:
    enum Arrow { Left, Right, Up, Down };
    static constexpr double kLeanDegrees = 60;
    static constexpr double kLeanRampDegreesPerSecond = 40;
    // The pointer leans the device all the way this far from where the button went down, as a
    // part of the window's height, and not at all within the dead zone (window units).
    static constexpr double kFullLeanWindowHeights = 1.0 / 3.0;
    static constexpr double kDeadZone = 4;
    struct Reading {
        double x = 0, y = 0, z = -1;
    };
    // A lean in degrees towards the side it points to: x to the right, y up the screen.
    struct Lean {
        double x = 0, y = 0;
    };

    void setArrow(Arrow arrow, bool held);
    // The pointer's offset from where the right button went down, in window units with y down,
    // in a window `windowHeight` units high.
    void setPointer(double dx, double dy, double windowHeight);
    // The right button let go: the pointer leans the device no more.
    void releasePointer() { pointer_ = {}; }
    void layFlat() { rest_ = {0, 0, -1}; }
    void turnUpsideDown() { rest_ = {0, 1, 0}; }
    // Lets the lean of the held arrows grow by `seconds`, moves the reading that much further
    // towards its target and returns it.
    Reading step(double seconds);
    Reading target() const;
    // Degrees the arrows and the pointer lean the device now.
    double lean() const;

    // How far an offset of the pointer leans the device (see setPointer).
    static Lean pointerLean(double dx, double dy, double windowHeight);

  private:
    bool anyArrowHeld() const;
    Lean totalLean() const;

    std::array<bool, 4> held_{};
    double leanDegrees_ = 0;
    Lean pointer_;
    Reading rest_;
    Reading now_;
};

}  // namespace desktop
