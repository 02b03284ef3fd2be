/*
 * Stores each sample as the output and measures change for the adaptive filters.
 */
#include "game/util/accelerometer_filter.h"

#include <cmath>

#include "game/util/geometry_helpers.h"

void AccelerometerFilter::addAcceleration(const engine::Acceleration& sample) {
    x_ = sample.x;
    y_ = sample.y;
    z_ = sample.z;
}

double AccelerometerFilter::changeAmount(const engine::Acceleration& sample) const {
    // Compares lengths, so a pure change of direction counts as no step.
    const double step = std::fabs(Norm(x_, y_, z_) - Norm(sample.x, sample.y, sample.z));
    // A step of 0.03 g gives 0.5; 0.04 g or more gives 1.
    return Clamp(step / kMinStep - 1.0, 0.0, 1.0);
}
