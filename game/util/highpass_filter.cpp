/*
 * Removes the steady part of the acceleration, such as gravity, and keeps quick changes.
 */
#include "game/util/highpass_filter.h"

void HighpassFilter::initWithSampleRate(double rate, double cutoffFrequency) {
    const double dt = 1.0 / rate;
    const double rc = 1.0 / cutoffFrequency;
    // A higher cutoff gives a smaller constant: rate 60 and cutoff 5 give about 0.92. Neither may
    // be zero.
    filterConstant_ = rc / (dt + rc);
}

void HighpassFilter::addAcceleration(const engine::Acceleration& sample) {
    double alpha = filterConstant_;
    if (adaptive_) {
        const double d = changeAmount(sample);
        // Slides from the full constant at d = 0 to a third of it at d = 1.
        alpha = d * filterConstant_ / kNoiseAttenuation + (1.0 - d) * filterConstant_;
    }
    // With an unchanging sample the output shrinks by alpha each time.
    x_ = alpha * (x_ + sample.x - lastX_);
    y_ = alpha * (y_ + sample.y - lastY_);
    z_ = alpha * (z_ + sample.z - lastZ_);
    lastX_ = sample.x;
    lastY_ = sample.y;
    lastZ_ = sample.z;
}
