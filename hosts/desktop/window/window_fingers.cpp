/*
 * Turns mouse and key gestures into numbered touch events. What it sends goes through send(),
 * which records the finger's state before handing the event to the sink, so the other methods can
 * pick free ids and lift fingers where they last were. The drag state decides whether finger 1
 * belongs to a pinch or is free for Shift presses and quick taps.
 */
#include "hosts/desktop/window/window_fingers.h"

namespace desktop {
namespace {
using Phase = engine::TouchDispatcher::Phase;
}  // namespace

void WindowFingers::send(Phase phase, int id, engine::Point pixel) {
    down_[id] = phase == Phase::Began || phase == Phase::Moved;
    // A lifted finger loses its quick mark, so frameDone() cannot end it a second time.
    if (!down_[id]) quick_[id] = false;
    at_[id] = pixel;
    sink_(phase, id, pixel);
}

void WindowFingers::press(engine::Point pixel, bool shift, bool ctrl) {
    if (drag_ != Drag::None) return;
    // A Shift press leaves drag_ at None, so later moves and the release pass this finger by.
    if (shift) {
        for (int id = 1; id < kMaxFingers; ++id) {
            if (!down_[id]) {
                send(Phase::Began, id, pixel);
                return;
            }
        }
        return;
    }
    // A pinch needs id 1, so a Ctrl press is ignored while another finger holds it.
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
    // With the drag begun at x = 100 and finger 0 now at 130, finger 1 lands at 70.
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
    // During a pinch finger 1 belongs to the drag and must stay down until release().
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
    // Without this, the button's later release would end fingers already cancelled.
    drag_ = Drag::None;
}

}  // namespace desktop
