#pragma once

// Deterministic hash of an integer to [0, 1) (32-bit wrapping arithmetic).
extern "C" float compute_value(int x);

// Waves of period 2 in x: rising over even cells [2k, 2k+1], falling over odd ones, with values in
// [0, 1]. `bias` (-1..1) bends the slope down or up; `jitter` moves the cell boundaries and
// `noise` lifts troughs and lowers crests, both by amounts hashed from the cell number.
extern "C" {
// Rectangular: 0 on the lower half of the triangle, 1 on the upper half.
float Rwave(float x, float bias, float jitter, float noise);
// Triangular.
float Twave(float x, float bias, float jitter, float noise);
// Smooth: the triangle through r·r·(3 − 2r).
float Swave(float x, float bias, float jitter, float noise);
}
