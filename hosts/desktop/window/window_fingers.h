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
    // A tap as short as a screen can tell: a free finger goes down now and lifts after the next
    // frame (a mouse click lasts several frames).
    void quickTap(engine::Point pixel);
    // Every finger held with Shift lifts and goes down again where it is, each as an event of its
    // own, so several buttons are pressed in one frame.
    void repressHeld();
    // Called once a frame has run: lifts the quick taps' fingers.
    void frameDone();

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
    std::array<bool, kMaxFingers> quick_{};
};

}  // namespace desktop
