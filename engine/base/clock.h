#pragma once

#include <cstdint>

namespace engine {

// The one source of "now" for everything that asks for wall-clock time (velocity tracking,
// gesture timing). Scripted runs use the fixed step, so "now" is the frame count × 1/60 s and a
// run is a pure function of its script and seed.
class Clock {
  public:
    static constexpr float kFrameDelta = 1.0f / 60.0f;

    static void useFixedStep();
    static void useRealTime();
    static bool isFixedStep();

    // Seconds. Fixed step: frame / 60. Real time: a monotonic clock.
    static double now();

    // The director's frame counter: 0 for its first frame.
    static uint64_t frame();
    static void setFrame(uint64_t frame);
    // Game time of the current frame in seconds (frame / 60), computed from the integer counter.
    static double gameTime();
};

}  // namespace engine
