#pragma once

#include <cstdint>

// One pixel's arithmetic, channel by channel, exactly as the row kernels do it four or eight at
// a time.
namespace engine::software {

// v / 255 rounded down, without a division, for 0 <= v < 65535 (65535 itself comes out one
// short). A blend divides at most 255 · 255 + 127.
constexpr uint32_t div255(uint32_t v) {
    return ((v + 1) + (v >> 8)) >> 8;
}

// x · c / 255 rounded to nearest: how a tint scales a channel and how alpha scales a colour.
constexpr uint32_t mul255(uint32_t x, uint32_t c) {
    return div255(x * c + 127);
}

constexpr uint32_t channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFFu;
}

constexpr uint32_t packPixel(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// The texel as the tint leaves it (alpha scaled by the tint's alpha).
constexpr uint32_t tintPixel(uint32_t texel, uint32_t tr, uint32_t tg, uint32_t tb, uint32_t ta) {
    return packPixel(mul255(channel(texel, 24), ta), mul255(channel(texel, 16), tr),
                     mul255(channel(texel, 8), tg), mul255(channel(texel, 0), tb));
}

constexpr uint32_t blendAlphaPixel(uint32_t src, uint32_t dst) {
    const uint32_t a = channel(src, 24);
    const uint32_t inv = 255 - a;
    auto mix = [&](int shift) {
        return div255(channel(src, shift) * a + channel(dst, shift) * inv + 127);
    };
    return packPixel(a + div255(channel(dst, 24) * inv + 127), mix(16), mix(8), mix(0));
}

constexpr uint32_t blendAdditivePixel(uint32_t src, uint32_t dst) {
    const uint32_t a = channel(src, 24);
    auto add = [&](int shift) {
        const uint32_t sum = channel(dst, shift) + mul255(channel(src, shift), a);
        return sum > 255 ? 255u : sum;
    };
    return packPixel(channel(dst, 24), add(16), add(8), add(0));
}

}  // namespace engine::software
