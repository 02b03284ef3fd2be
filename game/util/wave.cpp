/*
 * Computes repeatable waves with no stored state. wave() splits x into a cell number and a
 * position within the cell, shifts the cell's edges by jitter, flips odd cells to make the slope
 * fall, then applies bias, shape and noise in that order. The offsets are hashed from cell
 * numbers, so neighbouring cells agree on the edge they share.
 */
#include "game/util/wave.h"

#include <climits>
#include <cmath>
#include <cstdint>

extern "C" float compute_value(int x) {
    uint32_t u = static_cast<uint32_t>(x);
    u ^= u << 13;
    const uint32_t v = u * (u * u * 15731u + 789221u) + 1376312589u;
    return static_cast<float>(v & 0x7fffffffu) / 2147483648.0f;
}

namespace {

enum class Shape { Rectangle, Triangle, Smooth };

// Multiplication that wraps like the 32-bit hash does, never overflowing a signed int.
int wrappingTimes(int factor, int k) {
    return static_cast<int>(static_cast<uint32_t>(factor) * static_cast<uint32_t>(k));
}

// Boundary offset of cell k.
float jitterAt(int k, float jitter) {
    return (compute_value(wrappingTimes(17, k)) - 0.5f) * jitter;
}

// The cell number of x: x truncated toward zero, minus one below zero. Values beyond int range
// fall into the outermost cells.
int cellOf(float x) {
    // -0.5 gives trunc(-1.5), cell -1; -1 itself gives cell -2 at position 1, the same unjittered
    // height as the start of cell -1.
    const float e = x >= 0 ? std::trunc(x) : std::trunc(x - 1);
    // The negated test also catches NaN before the cast. The margin of 2 leaves room for the
    // neighbouring cell numbers used later, up to e + 2.
    if (!(e > static_cast<float>(INT_MIN + 2))) return INT_MIN + 2;
    if (!(e < static_cast<float>(INT_MAX - 2))) return INT_MAX - 2;
    return static_cast<int>(e);
}

bool isOdd(int e) {
    return e % 2 != 0;
}

// At r = 0.5 a bias of 0.5 gives about 0.667 and a bias of -0.5 about 0.333.
float applyBias(float r, float bias) {
    if (bias < 0) return (r + bias * r) / (bias * r + 1);
    if (bias > 0) return r / (1 - bias + bias * r);
    return r;
}

// Even edges are troughs and odd edges crests, so r = 0 becomes low and r = 1 becomes 1 - high.
float applyNoise(float r, int e, float noise) {
    const int even = isOdd(e) ? e + 1 : e;
    const int odd = isOdd(e) ? e : e + 1;
    const float low = compute_value(wrappingTimes(97, even)) * noise / 2;
    const float high = compute_value(wrappingTimes(97, odd)) * noise / 2;
    return low + r * (1 - low - high);
}

float wave(Shape shape, float x, float bias, float jitter, float noise) {
    int e = cellOf(x);
    float a = x - static_cast<float>(e);
    if (jitter != 0) {
        if (shape == Shape::Rectangle) {
            const float lo = jitterAt(e, jitter);
            a = (a - lo) / (1 + jitterAt(e + 1, jitter) - lo);
        } else {
            float lo = jitterAt(e, jitter);
            float hi = 1 + jitterAt(e + 1, jitter);
            // x lies before this cell's shifted edge, so it belongs to the previous cell; hi must
            // take the shared edge before lo is replaced.
            if (a < lo) {
                a += 1;
                e -= 1;
                hi = lo + 1;
                lo = jitterAt(e, jitter);
            } else if (a > hi) {
                a -= 1;
                e += 1;
                lo = hi - 1;
                hi = 1 + jitterAt(e + 1, jitter);
            }
            a = (a - lo) / (hi - lo);
        }
    }
    float r = isOdd(e) ? 1 - a : a;
    r = applyBias(r, bias);
    if (shape == Shape::Rectangle) r = r < 0.5f ? 0.0f : 1.0f;
    if (shape == Shape::Smooth) r = r * r * (3 - 2 * r);
    return noise != 0 ? applyNoise(r, e, noise) : r;
}

}  // namespace

extern "C" {

float Rwave(float x, float bias, float jitter, float noise) {
    return wave(Shape::Rectangle, x, bias, jitter, noise);
}

float Twave(float x, float bias, float jitter, float noise) {
    return wave(Shape::Triangle, x, bias, jitter, noise);
}

float Swave(float x, float bias, float jitter, float noise) {
    return wave(Shape::Smooth, x, bias, jitter, noise);
}
}
