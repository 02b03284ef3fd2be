#include "engine/render/software/quad_blit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "engine/render/software/blend_row.h"
#include "engine/render/software/pixel_math.h"
#include "engine/render/software/target_region.h"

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
        span.translucent = span.first <= span.last;
        for (int x = span.first; x <= span.last; ++x) {
            const uint32_t a = channel(r[x], 24);
            span.translucent = span.translucent && a != 0 && a != 255;
        }
    }
}

namespace {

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
    // Truncation floors what is left once the negatives are clamped away, and is much cheaper
    // than std::floor without SSE4.1.
    const double texel = t * size;
    if (!(texel > 0)) return 0;
    if (texel >= size - 1) return size - 1;
    return static_cast<int>(texel);
}

bool allFinite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float f) { return std::isfinite(f); });
}

bool wellFormed(const BlitQuad& q) {
    return allFinite({q.x0, q.y0, q.x1, q.y1}) && q.x0 < q.x1 && q.y0 < q.y1;
}

}  // namespace

Region coveredRegion(const PixelTarget& target, const ClipRect& clip, const BlitQuad& quad) {
    if (!usable(target) || !wellFormed(quad)) return {};
    const Region within = clipRegion(target, clip);
    Region region{coveredPixels(quad.x0, quad.x1, within.columns),
                  coveredPixels(quad.y0, quad.y1, within.rows)};
    if (region.empty()) return {};
    return region;
}

namespace {

bool isWhite(Color4B c) {
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

// Which texel each covered column and row shows. Kept per thread so that a frame of small
// sprites allocates nothing.
struct TexelMap {
    std::vector<int> columns;
    std::vector<int> rows;
    // One texel per pixel, left to right: a row's texels are one run of the image row.
    bool contiguous = false;

    void map(const Region& region, const BlitQuad& q, const Image& image) {
        columns.resize(static_cast<size_t>(region.columns.size()));
        contiguous = true;
        for (int i = 0; i < region.columns.size(); ++i) {
            columns[i] = texelAt(region.columns.begin + i, q.x0, q.x1, q.u0, q.u1, image.width());
            contiguous = contiguous && columns[i] == columns[0] + i;
        }
        rows.resize(static_cast<size_t>(region.rows.size()));
        for (int i = 0; i < region.rows.size(); ++i) {
            rows[i] = texelAt(region.rows.begin + i, q.y0, q.y1, q.v0, q.v1, image.height());
        }
    }
};

TexelMap& texelMap() {
    thread_local TexelMap map;
    return map;
}

std::vector<uint32_t>& gathered() {
    thread_local std::vector<uint32_t> texels;
    return texels;
}

// Opaque, untinted, alpha-blended: every covered pixel becomes its texel.
void copyRows(const PixelTarget& target, const Region& region, const Image& image,
              const TexelMap& map) {
    const int count = region.columns.size();
    const size_t bytes = static_cast<size_t>(count) * sizeof(uint32_t);
    for (int i = 0; i < region.rows.size(); ++i) {
        uint32_t* dst = targetRow(target, region.rows.begin + i, region.columns.begin);
        const uint32_t* src = image.row(map.rows[i]);
        if (map.contiguous) {
            std::memcpy(dst, src + map.columns[0], bytes);
        } else if (i > 0 && map.rows[i] == map.rows[i - 1]) {
            std::memcpy(dst, targetRow(target, region.rows.begin + i - 1, region.columns.begin),
                        bytes);
        } else {
            for (int x = 0; x < count; ++x) dst[x] = src[map.columns[x]];
        }
    }
}

// Columns are monotonic in the texture, so the row's clear margins are runs at either end.
Span visiblePart(const std::vector<int>& columns, ColumnSpan visible) {
    if (visible.first > visible.last) return {};
    Span part{0, static_cast<int>(columns.size())};
    auto clear = [&](int i) { return columns[i] < visible.first || columns[i] > visible.last; };
    while (part.begin < part.end && clear(part.begin)) ++part.begin;
    while (part.end > part.begin && clear(part.end - 1)) --part.end;
    return part;
}

void blendRows(const PixelTarget& target, const Region& region, const Image& image,
               const BlitQuad& quad, const TexelMap& map) {
    std::vector<uint32_t>& texels = gathered();
    for (int i = 0; i < region.rows.size(); ++i) {
        const ColumnSpan visible = image.visibleColumns(map.rows[i]);
        const Span part = visiblePart(map.columns, visible);
        if (part.size() <= 0) continue;
        const uint32_t* src = image.row(map.rows[i]);
        if (map.contiguous) {
            src += map.columns[part.begin];
        } else if (i > 0 && map.rows[i] == map.rows[i - 1]) {
            src = texels.data();  // a picture scaled up: the row above showed the same texels
        } else {
            texels.resize(static_cast<size_t>(part.size()));
            for (int x = 0; x < part.size(); ++x) texels[x] = src[map.columns[part.begin + x]];
            src = texels.data();
        }
        blendRow(targetRow(target, region.rows.begin + i, region.columns.begin + part.begin), src,
                 part.size(), quad.color, quad.blend,
                 visible.translucent ? Texels::Translucent : Texels::Any);
    }
}

}  // namespace

void drawQuad(const PixelTarget& target, const ClipRect& clip, const Image& image,
              const BlitQuad& quad) {
    if (image.width() <= 0 || image.height() <= 0 || quad.color.a == 0) return;
    if (!allFinite({quad.u0, quad.v0, quad.u1, quad.v1})) return;
    const Region region = coveredRegion(target, clip, quad);
    if (region.columns.size() <= 0) return;
    TexelMap& map = texelMap();
    map.map(region, quad, image);
    if (image.opaque() && isWhite(quad.color) && quad.blend == BlendMode::Alpha) {
        copyRows(target, region, image, map);
    } else {
        blendRows(target, region, image, quad, map);
    }
}

void fillQuad(const PixelTarget& target, const ClipRect& clip, const BlitQuad& quad) {
    if (quad.color.a == 0) return;
    const Region region = coveredRegion(target, clip, quad);
    for (int y = region.rows.begin; y < region.rows.end; ++y) {
        fillRow(targetRow(target, y, region.columns.begin), region.columns.size(), quad.color,
                quad.blend);
    }
}

}  // namespace engine::software
