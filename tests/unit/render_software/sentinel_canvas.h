#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/software/quad_blit.h"

// What the blitter's and the triangles' reference tests share: assorted pixels from a hash, and
// a target framed by sentinel pixels that a drawing must never touch.
namespace milkatos::test {

inline uint32_t hash(uint32_t x, uint32_t y, uint32_t salt) {
    uint32_t h = x * 0x9E3779B1u ^ (y + salt) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0xC2B2AE3Du;
    return h ^ (h >> 13);
}

inline uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// width × height texels of assorted colours, clear, solid and in-between alphas mixed.
inline engine::software::Image assortedImage(int width, int height) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t a = (x + 3 * y) % 5 == 0 ? 0
                               : (x + y) % 3 == 0   ? 255
                                                    : hash(x, y, 9) & 0xFF;
            pixels.push_back((a << 24) | (hash(x, y, 2) & 0xFFFFFF));
        }
    }
    return engine::software::Image(width, height, pixels);
}

inline const engine::Color4B kWhite{};
inline const engine::Color4B kTint{200, 100, 50, 255};
inline const engine::Color4B kHalf{255, 255, 255, 128};
inline const engine::Color4B kTintedHalf{90, 250, 160, 77};

// A width × height target with kPad sentinel columns on either side of every row and one
// sentinel row above and below; inside, assorted colours and alphas, many of them bright enough
// for additive blending to saturate.
template <int kWidth, int kHeight>
struct SentinelCanvas {
    static constexpr int kPad = 3;
    static constexpr int kStride = kWidth + 2 * kPad;
    static constexpr int kRows = kHeight + 2;
    static constexpr uint32_t kSentinel = 0xDEADBEEF;

    static size_t index(int x, int y) { return static_cast<size_t>(y + 1) * kStride + kPad + x; }

    static std::vector<uint32_t> make() {
        std::vector<uint32_t> canvas(static_cast<size_t>(kStride) * kRows, kSentinel);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) canvas[index(x, y)] = hash(x, y, 3);
        }
        return canvas;
    }

    static engine::software::PixelTarget targetOf(std::vector<uint32_t>& canvas) {
        return {canvas.data() + kStride + kPad, kWidth, kHeight, kStride};
    }

    // "at x X y Y" of a canvas index, in target pixels (sentinels lie outside 0..size).
    static std::string place(size_t i) {
        const int row = static_cast<int>(i / kStride), column = static_cast<int>(i % kStride);
        return "at x " + std::to_string(column - kPad) + " y " + std::to_string(row - 1);
    }
};

}  // namespace milkatos::test
