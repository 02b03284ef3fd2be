/*
 * Blends each new sample into a running average held in x_, y_ and z_.
 */
#include "game/util/lowpass_filter.h"

void LowpassFilter::initWithSampleRate(double rate, double cutoffFrequency) {
    const double dt = 1.0 / rate;
    const double rc = 1.0 / cutoffFrequency;
    filterConstant_ = dt / (dt + rc);
}

void LowpassFilter::addAcceleration(const engine::Acceleration& sample) {
    double alpha = filterConstant_;
    if (adaptive_) {
        const double d = changeAmount(sample);
        // A d of 1 uses the full constant; a d of 0 uses it divided by kNoiseAttenuation.
        alpha = (1.0 - d) * filterConstant_ / kNoiseAttenuation + d * filterConstant_;
    }
    x_ = sample.x * alpha + x_ * (1.0 - alpha);
    y_ = sample.y * alpha + y_ * (1.0 - alpha);
    z_ = sample.z * alpha + z_ * (1.0 - alpha);
}
