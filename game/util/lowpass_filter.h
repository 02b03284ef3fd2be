#pragma once

#include "game/util/accelerometer_filter.h"

// Keeps the slow part of the signal (the direction of gravity).
class LowpassFilter : public AccelerometerFilter {
  public:
    // Samples per second and cut-off frequency in Hz.
    void initWithSampleRate(double rate, double cutoffFrequency);
    void addAcceleration(const engine::Acceleration& sample) override;
    double getFilterConstant() const { return filterConstant_; }

  private:
    double filterConstant_ = 0;
};
