/* The transcendental functions of every game path (the physics engine's included), computed by
 * our own code from the four basic operations, square roots and exact scalings, so that they
 * give the same bits on every machine and C library the game builds for. The C libraries'
 * own sin, cos, pow, exp, log and atan2 differ in the last bit between glibc and musl (the
 * browser's), and glibc's between processors with and without fused multiply-add, and one bit
 * is enough for a physics world to part ways within seconds. Accurate to about one unit in the
 * last place; NaN for a NaN or an infinite angle. C, for Chipmunk, and C++. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

double milkatos_sin(double x);
double milkatos_cos(double x);
double milkatos_tan(double x);
double milkatos_atan(double x);
double milkatos_atan2(double y, double x);
double milkatos_asin(double x);
double milkatos_acos(double x);
double milkatos_exp(double x);
double milkatos_log(double x);
double milkatos_pow(double x, double y);

#ifdef __cplusplus
}

// C++ even where Chipmunk's headers, which include this one, are included inside extern "C".
extern "C++" {
namespace engine::math {

inline double sin(double x) {
    return milkatos_sin(x);
}
inline double cos(double x) {
    return milkatos_cos(x);
}
inline double tan(double x) {
    return milkatos_tan(x);
}
inline double atan(double x) {
    return milkatos_atan(x);
}
inline double atan2(double y, double x) {
    return milkatos_atan2(y, x);
}
inline double asin(double x) {
    return milkatos_asin(x);
}
inline double acos(double x) {
    return milkatos_acos(x);
}
inline double exp(double x) {
    return milkatos_exp(x);
}
inline double log(double x) {
    return milkatos_log(x);
}
inline double pow(double x, double y) {
    return milkatos_pow(x, y);
}

// The float forms round the double result once, so they agree wherever the double ones do.
inline float sin(float x) {
    return static_cast<float>(milkatos_sin(x));
}
inline float cos(float x) {
    return static_cast<float>(milkatos_cos(x));
}
inline float tan(float x) {
    return static_cast<float>(milkatos_tan(x));
}
inline float atan(float x) {
    return static_cast<float>(milkatos_atan(x));
}
inline float atan2(float y, float x) {
    return static_cast<float>(milkatos_atan2(y, x));
}
inline float asin(float x) {
    return static_cast<float>(milkatos_asin(x));
}
inline float acos(float x) {
    return static_cast<float>(milkatos_acos(x));
}
inline float exp(float x) {
    return static_cast<float>(milkatos_exp(x));
}
inline float log(float x) {
    return static_cast<float>(milkatos_log(x));
}
inline float pow(float x, float y) {
    return static_cast<float>(milkatos_pow(x, y));
}

}  // namespace engine::math
}
#endif
