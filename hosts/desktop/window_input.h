#pragma once

#include <array>
#include <functional>

#include "engine/base/geometry.h"
#include "engine/input/touch_dispatcher.h"

namespace desktop {

// What a mouse and a keyboard mean to a touch-screen game. Pixels are frame pixels, origin top
// left. The left button is finger 0; with Shift a press adds a finger (ids 1-9) that stays where
// it was pressed until Shift is released; with Ctrl a drag moves fingers 0 and 1 mirrored about
// where it began (a pinch). Those two start together, so they can only spread; Ctrl pressed
// during a plain drag puts finger 1 down mirrored about where the drag began, so dragging back
// towards that point closes the pinch.
class WindowFingers {
  public:
    using Sink = std::function<void(engine::TouchDispatcher::Phase, int id, engine::Point pixel)>;
    explicit WindowFingers(Sink sink) : sink_(std::move(sink)) {}

    void press(engine::Point pixel, bool shift, bool ctrl);
    void move(engine::Point pixel);
    void release(engine::Point pixel);
    void shiftReleased();
    // During a plain drag: finger 1 goes down mirrored about where the drag began, and the drag
    // goes on as a pinch. Otherwise nothing.
    void ctrlPressed();
    // Every finger still down is cancelled (the window lost the focus).
    void cancelAll();

  private:
    enum class Drag { None, Finger, Pinch };
    static constexpr int kMaxFingers = 10;

    void send(engine::TouchDispatcher::Phase phase, int id, engine::Point pixel);

    Sink sink_;
    Drag drag_ = Drag::None;
    engine::Point pinchCentre_;
    engine::Point dragStart_;
    std::array<bool, kMaxFingers> down_{};
    std::array<engine::Point, kMaxFingers> at_{};
};

// The accelerometer of a desk: flat, upside down, or leaning 60 degrees towards the held arrow
// keys, always eased towards where it should be. Readings in g.
class WindowTilt {
  public:
    enum Arrow { Left, Right, Up, Down };
    struct Reading {
        double x = 0, y = 0, z = -1;
    };

    void setArrow(Arrow arrow, bool held);
    void layFlat() { rest_ = {0, 0, -1}; }
    void turnUpsideDown() { rest_ = {0, 1, 0}; }
    // Moves the reading `seconds` further towards its target and returns it.
    Reading step(double seconds);
    Reading target() const;

  private:
    std::array<bool, 4> held_{};
    Reading rest_;
    Reading now_;
};

}  // namespace desktop
