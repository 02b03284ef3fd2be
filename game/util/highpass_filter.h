#pragma once

#include "game/util/accelerometer_filter.h"

// Keeps the sudden part of the signal (shakes); a constant input decays to zero.
class HighpassFilter : public AccelerometerFilter {
  public:
    // Samples per second and cut-off frequency in Hz.
    void initWithSampleRate(double rate, double cutoffFrequency);
    void addAcceleration(const engine::Acceleration& sample) override;
    double getFilterConstant() const { return filterConstant_; }

  private:
    double filterConstant_ = 0;
    double lastX_ = 0, lastY_ = 0, lastZ_ = 0;
};
