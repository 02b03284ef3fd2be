#include "engine/render/software/quad_blit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "engine/render/software/blend_row.h"
#include "engine/render/software/pixel_math.h"

namespace engine::software {

Image::Image(int width, int height, std::vector<uint32_t> pixels) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        return;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    opaque_ = true;
    visible_.resize(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uint32_t* r = row(y);
        ColumnSpan& span = visible_[static_cast<size_t>(y)];
        for (int x = 0; x < width; ++x) {
            const uint32_t a = channel(r[x], 24);
            if (a != 255) opaque_ = false;
            if (a == 0) continue;
            if (span.first > span.last) span.first = x;
            span.last = x;
        }
    }
}

namespace {

// Half-open ranges of target pixels.
struct Span {
    int begin = 0;
    int end = 0;
    int size() const { return end - begin; }
};

struct Region {
    Span columns;
    Span rows;
};

bool usable(const PixelTarget& target) {
    return target.pixels != nullptr && target.width > 0 && target.height > 0 &&
           target.stride >= target.width;
}

Span intersect(int64_t begin, int64_t end, int64_t limit) {
    const int64_t b = std::max<int64_t>(begin, 0);
    const int64_t e = std::min<int64_t>(end, limit);
    return b < e ? Span{static_cast<int>(b), static_cast<int>(e)} : Span{};
}

// The pixels whose centre lies in [lo, hi), within [within.begin, within.end). Doubles hold a
// float and its half-pixel shift exactly, and the range is clamped before it becomes an int.
Span coveredPixels(float lo, float hi, Span within) {
    const double first =
        std::max(std::ceil(static_cast<double>(lo) - 0.5), static_cast<double>(within.begin));
    const double last =
        std::min(std::ceil(static_cast<double>(hi) - 0.5), static_cast<double>(within.end));
    return first < last ? Span{static_cast<int>(first), static_cast<int>(last)} : Span{};
}

// The texel nearest to the texture coordinate at the centre of pixel p, where the coordinate
// runs linearly from t0 at p0 to t1 at p1.
int texelAt(int p, float p0, float p1, float t0, float t1, int size) {
    const double along = (p + 0.5 - p0) / (static_cast<double>(p1) - p0);
    const double t = t0 + (static_cast<double>(t1) - t0) * along;
    const double texel = std::floor(t * size);
    if (!(texel > 0)) return 0;
    if (texel >= size - 1) return size - 1;
    return static_cast<int>(texel);
}

bool allFinite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float f) { return std::isfinite(f); });
}

bool wellFormed(const Quad& q) {
    return allFinite({q.x0, q.y0, q.x1, q.y1}) && q.x0 < q.x1 && q.y0 < q.y1;
}

// What the quad covers of the target, clipped; empty for a quad that draws nothing.
Region coveredRegion(const PixelTarget& target, const ClipRect& clip, const Quad& quad) {
    if (!usable(target) || !wellFormed(quad)) return {};
    const Span clipColumns = intersect(clip.x, static_cast<int64_t>(clip.x) + clip.w, target.width);
    const Span clipRows = intersect(clip.y, static_cast<int64_t>(clip.y) + clip.h, target.height);
    Region region{coveredPixels(quad.x0, quad.x1, clipColumns),
                  coveredPixels(quad.y0, quad.y1, clipRows)};
    if (region.columns.size() <= 0 || region.rows.size() <= 0) return {};
    return region;
}

uint32_t* targetRow(const PixelTarget& target, int y, int x) {
    return target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride + x;
}

bool isWhite(Color4B c) {
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

// Scratch kept per thread so a frame of small sprites allocates nothing.
struct Scratch {
    std::vector<int> texelColumns;
    std::vector<uint32_t> texels;
};

Scratch& scratch() {
    thread_local Scratch s;
    return s;
}

// Each covered column's texel column; true when they run one texel per pixel, left to right.
bool mapColumns(const Span& columns, const Quad& q, int imageWidth, std::vector<int>& out) {
    out.resize(static_cast<size_t>(columns.size()));
    bool contiguous = true;
    for (int i = 0; i < columns.size(); ++i) {
        out[i] = texelAt(columns.begin + i, q.x0, q.x1, q.u0, q.u1, imageWidth);
        contiguous = contiguous && out[i] == out[0] + i;
    }
    return contiguous;
}

// Opaque, untinted, alpha-blended: every covered pixel becomes its texel.
void copyRows(const PixelTarget& target, const Region& region, const Image& image, const Quad& quad,
              const std::vector<int>& columns, bool contiguous) {
    const int count = region.columns.size();
    int previousTexelRow = -1;
    const uint32_t* previous = nullptr;
    for (int y = region.rows.begin; y < region.rows.end; ++y) {
        const int ty = texelAt(y, quad.y0, quad.y1, quad.v0, quad.v1, image.height());
        uint32_t* dst = targetRow(target, y, region.columns.begin);
        const uint32_t* src = image.row(ty);
        if (contiguous) {
            std::memcpy(dst, src + columns[0], static_cast<size_t>(count) * sizeof(uint32_t));
        } else if (ty == previousTexelRow) {
            std::memcpy(dst, previous, static_cast<size_t>(count) * sizeof(uint32_t));
        } else {
            for (int i = 0; i < count; ++i) dst[i] = src[columns[i]];
        }
        previousTexelRow = ty;
        previous = dst;
    }
}

// Columns are monotonic in the texture, so the row's clear margins are runs at either end.
Span visiblePart(const std::vector<int>& columns, ColumnSpan visible) {
    Span part{0, static_cast<int>(columns.size())};
    auto clear = [&](int i) { return columns[i] < visible.first || columns[i] > visible.last; };
    while (part.begin < part.end && clear(part.begin)) ++part.begin;
    while (part.end > part.begin && clear(part.end - 1)) --part.end;
    return part;
}

void blendRows(const PixelTarget& target, const Region& region, const Image& image,
               const Quad& quad, const std::vector<int>& columns, bool contiguous,
               std::vector<uint32_t>& texels) {
    for (int y = region.rows.begin; y < region.rows.end; ++y) {
        const int ty = texelAt(y, quad.y0, quad.y1, quad.v0, quad.v1, image.height());
        const Span part = visiblePart(columns, image.visibleColumns(ty));
        if (part.size() <= 0) continue;
        const uint32_t* src = image.row(ty);
        if (contiguous) {
            src += columns[part.begin];
        } else {
            texels.resize(static_cast<size_t>(part.size()));
            for (int i = 0; i < part.size(); ++i) texels[i] = src[columns[part.begin + i]];
            src = texels.data();
        }
        blendRow(targetRow(target, y, region.columns.begin + part.begin), src, part.size(),
                 quad.color, quad.blend);
    }
}

}  // namespace

void drawQuad(const PixelTarget& target, const ClipRect& clip, const Image& image,
              const Quad& quad) {
    if (image.width() <= 0 || image.height() <= 0 || quad.color.a == 0) return;
    if (!allFinite({quad.u0, quad.v0, quad.u1, quad.v1})) return;
    const Region region = coveredRegion(target, clip, quad);
    if (region.columns.size() <= 0) return;
    Scratch& s = scratch();
    const bool contiguous = mapColumns(region.columns, quad, image.width(), s.texelColumns);
    if (image.opaque() && isWhite(quad.color) && quad.blend == BlendMode::Alpha) {
        copyRows(target, region, image, quad, s.texelColumns, contiguous);
    } else {
        blendRows(target, region, image, quad, s.texelColumns, contiguous, s.texels);
    }
}

void fillQuad(const PixelTarget& target, const ClipRect& clip, const Quad& quad) {
    if (quad.color.a == 0) return;
    const Region region = coveredRegion(target, clip, quad);
    for (int y = region.rows.begin; y < region.rows.end; ++y) {
        fillRow(targetRow(target, y, region.columns.begin), region.columns.size(), quad.color,
                quad.blend);
    }
}

}  // namespace engine::software
