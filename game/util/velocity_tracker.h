#pragma once

#include <vector>

#include "engine/base/geometry.h"

// Average velocity of a dragging finger over its recent positions, stamped with
// engine::Clock::now() unless the caller gives its own times (seconds on one clock, such as the
// game time of engine::Clock::gameTime()).
class VelocityTracker {
  public:
    VelocityTracker() = default;
    virtual ~VelocityTracker() = default;

    // `window`: seconds a movement counts for (default 1).
    void init(double window);
    // Forgets everything; `point` itself is not recorded.
    void startTracking(const engine::Point& point);
    void addMovement(const engine::Point& point);
    void addMovement(const engine::Point& point, double time);
    // Drops movements older than the window and recomputes the velocity; once per frame.
    void updateResult();
    // `now` on the clock the movements were stamped with.
    void updateResult(double now);

    // Points per second.
    const engine::Point& getAverageVelocity() const { return averageVelocity_; }
    // The velocity's components without sign.
    const engine::Point& getAverageSpeed() const { return averageSpeed_; }
    // True from the first movement until updateResult finds none left.
    bool isTracking() const { return tracking_; }

  private:
    struct Movement {
        engine::Point point;
        double time;  // seconds of engine::Clock
    };

    engine::Point averageVelocity_;
    engine::Point averageSpeed_;
    std::vector<Movement> movements_;
    bool tracking_ = false;
    float window_ = 1.0f;
};
