#pragma once

#include "engine/input/keypad_dispatcher.h"

// Filters accelerometer samples (in g). The base passes samples through unchanged.
class AccelerometerFilter {
  public:
    virtual ~AccelerometerFilter() = default;
    virtual void addAcceleration(const engine::Acceleration& sample);

    // Adaptive filters follow large changes faster and damp steps below 0.02 g harder.
    void setAdaptive(bool adaptive) { adaptive_ = adaptive; }
    bool isAdaptive() const { return adaptive_; }
    // The filtered output.
    double getX() const { return x_; }
    double getY() const { return y_; }
    double getZ() const { return z_; }

  protected:
    // How far the sample is from the current output, 0 (a step of at most 0.02 g) to 1.
    double changeAmount(const engine::Acceleration& sample) const;

    static constexpr double kMinStep = 0.02;
    static constexpr double kNoiseAttenuation = 3.0;

    bool adaptive_ = false;
    double x_ = 0, y_ = 0, z_ = 0;
};
