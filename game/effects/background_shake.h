#pragma once

namespace engine {
class Node;
}

// The jolt of a heavy impact: for `seconds` after start() the shaken node bounces down and back
// `cells / 2` times with an amplitude that dies away, then rests at its origin again.
class BackgroundShake {
  public:
    constexpr BackgroundShake(float seconds, float amplitude, float cells)
        : seconds_(seconds), amplitude_(amplitude), cells_(cells) {}

    // Starts again from the full amplitude, also while a shake runs.
    void start() { timeLeft_ = seconds_; }
    // Moves `target` for a frame of `dt` seconds; does nothing while no shake runs.
    void update(float dt, engine::Node* target);
    float getTimeLeft() const { return timeLeft_; }

  private:
    float seconds_;
    float amplitude_;
    float cells_;
    float timeLeft_ = 0;
};
