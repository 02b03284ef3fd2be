#pragma once

#include <cmath>

// The visible stand-in for a picture that cannot be read, the same on every backend: a magenta
// and black checkerboard of kPixels × kPixels texels stretched over kPoints points square (so
// 8-point squares), drawn with the nearest texel.
namespace engine::placeholder {

inline constexpr float kPoints = 1024;
inline constexpr int kPixels = 256;
inline constexpr int kCell = 2;  // texels

inline bool isMagenta(int x, int y) {
    return ((x / kCell) + (y / kCell)) % 2 == 0;
}

// The texture's side in pixels at `contentScale`.
inline int side(float contentScale) {
    return static_cast<int>(std::lround(kPoints * contentScale));
}

}  // namespace engine::placeholder
