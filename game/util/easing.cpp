/*
 * Maps elapsed time to a value between b and b + c along different curves. The ease-in forms start
 * slowly, the ease-out forms end slowly, and the in-out forms join two half-size curves at the
 * midpoint. All of them divide by d, so it must not be zero, and none clamps t: the caller keeps
 * it within 0 to d.
 */
#include "game/util/easing.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979323846f;
}

extern "C" {

float quadratic_ease_in(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u + b;
}

float quadratic_ease_out(float t, float b, float c, float d) {
    const float u = t / d;
    // The factor u * (2 - u) rises from 0 to 1; at half time it is already 0.75.
    return -c * u * (u - 2) + b;
}

float quadratic_ease_in_out(float t, float b, float c, float d) {
    // u runs from 0 to 2, one unit per half. At u = 1 both branches give b + c / 2, so the curve
    // has no jump.
    const float u = t / (d / 2);
    if (u < 1) return c / 2 * u * u + b;
    return -c / 2 * ((u - 1) * (u - 3) - 1) + b;
}

float cubic_ease_in(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u * u + b;
}

float cubic_ease_out(float t, float b, float c, float d) {
    // Shifted to run from -1 to 0, so the cube plus 1 rises from 0 to 1; half time gives 0.875.
    const float u = t / d - 1;
    return c * (u * u * u + 1) + b;
}

float cubic_ease_in_out(float t, float b, float c, float d) {
    const float u = t / (d / 2);
    if (u < 1) return c / 2 * u * u * u + b;
    // v runs from -1 to 0 in the second half; at -1 the result is c / 2 + b, where the first half
    // ends.
    const float v = u - 2;
    return c / 2 * (v * v * v + 2) + b;
}

float quartic_ease_in(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u * u * u + b;
}

float quartic_ease_out(float t, float b, float c, float d) {
    const float u = t / d - 1;
    // An even power loses the sign of u, so this subtracts from 1 where the cubic form adds; half
    // time gives 0.9375.
    return -c * (u * u * u * u - 1) + b;
}

float quartic_ease_in_out(float t, float b, float c, float d) {
    const float u = t / (d / 2);
    if (u < 1) return c / 2 * u * u * u * u + b;
    const float v = u - 2;
    return -c / 2 * (v * v * v * v - 2) + b;
}

float quintic_ease_in(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u * u * u * u + b;
}

float quintic_ease_out(float t, float b, float c, float d) {
    const float u = t / d - 1;
    return c * (u * u * u * u * u + 1) + b;
}

float quintic_ease_in_out(float t, float b, float c, float d) {
    const float u = t / (d / 2);
    if (u < 1) return c / 2 * u * u * u * u * u + b;
    const float v = u - 2;
    return c / 2 * (v * v * v * v * v + 2) + b;
}

float sinusoidal_ease_in(float t, float b, float c, float d) {
    // The cosine falls from 1 to 0, so adding c makes the change start at 0.
    return -c * std::cos(t / d * (kPi / 2)) + c + b;
}

float sinusoidal_ease_out(float t, float b, float c, float d) {
    return c * std::sin(t / d * (kPi / 2)) + b;
}

float sinusoidal_ease_in_out(float t, float b, float c, float d) {
    // The cosine goes from 1 to -1, which turns the whole factor from 0 to 1.
    return -c / 2 * (std::cos(kPi * t / d) - 1) + b;
}

float exponential_ease_in(float t, float b, float c, float d) {
    // At t = 0 this gives b + c / 1024, not exactly b.
    return c * std::pow(2.0f, 10 * (t / d - 1)) + b;
}

float exponential_ease_out(float t, float b, float c, float d) {
    // At t = d the result is still c / 1024 short of b + c.
    return c * (1 - std::pow(2.0f, -10 * t / d)) + b;
}

float exponential_ease_in_out(float t, float b, float c, float d) {
    const float u = t / (d / 2);
    if (u < 1) return c / 2 * std::pow(2.0f, 10 * (u - 1)) + b;
    // Each end misses its exact value by c / 2048, while the halves meet at b + c / 2.
    return c / 2 * (2 - std::pow(2.0f, -10 * (u - 1))) + b;
}

float circular_ease_in(float t, float b, float c, float d) {
    const float u = t / d;
    // A t beyond d makes the root's argument negative and the result NaN, so rounding past the end
    // matters here.
    return -c * (std::sqrt(1 - u * u) - 1) + b;
}

float circular_ease_out(float t, float b, float c, float d) {
    const float u = t / d - 1;
    return c * std::sqrt(1 - u * u) + b;
}

float circular_ease_in_out(float t, float b, float c, float d) {
    const float u = t / (d / 2);
    if (u < 1) return -c / 2 * (std::sqrt(1 - u * u) - 1) + b;
    // Brings the second half back to -1 to 0, where the root is defined.
    const float v = u - 2;
    return c / 2 * (std::sqrt(1 - v * v) + 1) + b;
}
}
