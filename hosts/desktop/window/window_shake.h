#pragma once

#include "hosts/desktop/window/window_tilt.h"

namespace desktop {

// A shake of the device in the hand, for a desk: for a third of a second after start() the
// reading swings between strong pushes to the right and to the left, one per frame, on top of
// whatever the tilt reads. A push of 3 g passes a 2.1 g shake threshold even through a
// high-pass filter, which keeps 12/13 of a sudden step. Readings in g.
class WindowShake {
  public:
    static constexpr int kFrames = 20;
    static constexpr double kPush = 3;

    // Starts the shake again from its beginning, also in the middle of one.
    void start() { framesLeft_ = kFrames; }
    bool isShaking() const { return framesLeft_ > 0; }

    // `reading` with this frame's push added; unchanged once the shake is over. Once a frame.
    WindowTilt::Reading step(WindowTilt::Reading reading) {
        if (framesLeft_ == 0) return reading;
        reading.x += framesLeft_ % 2 == 0 ? kPush : -kPush;
        --framesLeft_;
        return reading;
    }

  private:
    int framesLeft_ = 0;
};

}  // namespace desktop
