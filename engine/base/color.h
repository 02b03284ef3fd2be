/*
 * Plain colour values, as bytes or floats, that start out white and, where they have alpha,
 * opaque.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    // Alpha counts, so two colours that differ only in it are unequal.
    constexpr bool operator==(const Color4B& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
};

inline constexpr Color3B ColorWhite{255, 255, 255};
inline constexpr Color3B ColorBlack{0, 0, 0};

}  // namespace engine
