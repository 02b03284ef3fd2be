/*
 * Keeps timestamped positions of a drag and turns those inside the time window into an average
 * velocity. Movements pile up until updateResult() drops the old ones and recomputes, so adding
 * one does not change the velocity by itself.
 */
#include "game/util/velocity_tracker.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"

void VelocityTracker::init(double window) {
    window_ = static_cast<float>(window);
}

void VelocityTracker::startTracking(const engine::Point&) {
    tracking_ = false;
    averageVelocity_ = engine::PointZero;
    averageSpeed_ = engine::PointZero;
    movements_.clear();
}

void VelocityTracker::addMovement(const engine::Point& point) {
    addMovement(point, engine::Clock::now());
}

void VelocityTracker::addMovement(const engine::Point& point, double time) {
    tracking_ = true;
    movements_.push_back({point, time});
}

void VelocityTracker::updateResult() {
    updateResult(engine::Clock::now());
}

void VelocityTracker::updateResult(double now) {
    std::erase_if(movements_, [&](const Movement& m) {
        const double ageMilliseconds = (now - m.time) * 1000.0;
        // A movement exactly window_ seconds old is still kept.
        return ageMilliseconds * 0.001 > window_;
    });
    if (movements_.empty()) {
        averageVelocity_ = averageSpeed_ = engine::PointZero;
        tracking_ = false;
        return;
    }
    // The steps from the second kept position on; the oldest kept one only anchors them.
    const size_t n = movements_.size();
    // Kept x positions 0, 10 and 30 give 20; fewer than three positions give zero.
    const engine::Point sum =
        n >= 3 ? movements_[n - 1].point - movements_[1].point : engine::PointZero;
    // Divides by the whole window, not the time the positions span: 20 points in a window of 0.5
    // gives 40 per second.
    averageVelocity_ = sum / window_;
    averageSpeed_ = {std::fabs(averageVelocity_.x), std::fabs(averageVelocity_.y)};
}
