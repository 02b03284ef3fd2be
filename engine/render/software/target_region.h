#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/render/software/quad_blit.h"

// What the quad blitter and the triangles share about the pixels they may touch.
namespace engine::software {

// A half-open range of target pixels.
struct Span {
    int begin = 0;
    int end = 0;
    int size() const { return end - begin; }
};

struct Region {
    Span columns;
    Span rows;
    bool empty() const { return columns.size() <= 0 || rows.size() <= 0; }
};

inline bool usable(const PixelTarget& target) {
    return target.pixels != nullptr && target.width > 0 && target.height > 0 &&
           target.stride >= target.width;
}

inline Span intersect(int64_t begin, int64_t end, int64_t lo, int64_t hi) {
    const int64_t b = std::max(begin, lo);
    const int64_t e = std::min(end, hi);
    return b < e ? Span{static_cast<int>(b), static_cast<int>(e)} : Span{};
}

// The clip rect within the target.
inline Region clipRegion(const PixelTarget& target, const ClipRect& clip) {
    return {intersect(clip.x, static_cast<int64_t>(clip.x) + clip.w, 0, target.width),
            intersect(clip.y, static_cast<int64_t>(clip.y) + clip.h, 0, target.height)};
}

// The pixels drawQuad and fillQuad cover of `quad`, clipped; empty for a quad that draws nothing.
Region coveredRegion(const PixelTarget& target, const ClipRect& clip, const BlitQuad& quad);

inline uint32_t* targetRow(const PixelTarget& target, int y, int x) {
    return target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride + x;
}

}  // namespace engine::software
