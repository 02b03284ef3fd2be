#include "engine/render/software/triangles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/render/software/blend_row.h"
#include "engine/render/software/target_region.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::software {
namespace {

// Vertex positions in 1/256 pixel, so that the coverage of a pixel is decided exactly, in
// integers, and two triangles sharing an edge see the same edge.
constexpr int kSubpixelBits = 8;
constexpr int64_t kSubpixel = int64_t{1} << kSubpixelBits;
constexpr int64_t kHalfPixel = kSubpixel / 2;
// Within this the edge functions fit 64 bits; no frame of the game reaches it (a screen is a few
// thousand pixels, and its most stretched sprites a few screens).
constexpr double kFarthestPixel = 1048576.0;  // 2^20

// Texel positions in fixed point with 24 fraction bits: exact for the coordinates sprites
// use, and room in 64 bits for 2^30 texels either way.
constexpr int kTexelBits = 24;
constexpr double kTexelOne = static_cast<double>(int64_t{1} << kTexelBits);
constexpr int64_t kTexelHalf = int64_t{1} << (kTexelBits - 1);
constexpr double kFarthestTexel = 1073741824.0;      // 2^30
constexpr double kSteepestGradient = 68719476736.0;  // 2^36 texels a pixel

struct Corner {
    int64_t x = 0, y = 0;
    float u = 0, v = 0;
};

bool snap(const TexturedVertex& v, Corner& out) {
    for (float f : {v.x, v.y, v.u, v.v}) {
        if (!std::isfinite(f)) return false;
    }
    if (std::fabs(v.x) > kFarthestPixel || std::fabs(v.y) > kFarthestPixel) return false;
    out = {std::llround(static_cast<double>(v.x) * kSubpixel),
           std::llround(static_cast<double>(v.y) * kSubpixel), v.u, v.v};
    return true;
}

int64_t floorDiv(int64_t n, int64_t d) {  // d > 0
    int64_t q = n / d;
    if (n % d != 0 && n < 0) --q;
    return q;
}

// One edge's function at the centre of pixel (x, y) is start + rowStep · y + columnStep · x; the
// centre is on the inner side when that reaches threshold (0 across a top or left edge, else 1).
struct Edge {
    int64_t start = 0;
    int64_t rowStep = 0;
    int64_t columnStep = 0;
    int64_t threshold = 0;
};

Edge makeEdge(const Corner& from, const Corner& to) {
    const int64_t dx = to.x - from.x;
    const int64_t dy = to.y - from.y;
    const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
    return {dx * (kHalfPixel - from.y) - dy * (kHalfPixel - from.x), dx * kSubpixel,
            -dy * kSubpixel, topLeft ? 0 : 1};
}

// floor(n / divisor) for an n that grows by perRow each row, kept up a row at a time without
// dividing (divisor > 0).
class FloorWalk {
  public:
    FloorWalk(int64_t n, int64_t perRow, int64_t divisor)
        : quotient_(floorDiv(n, divisor)),
          remainder_(n - quotient_ * divisor),
          quotientStep_(floorDiv(perRow, divisor)),
          remainderStep_(perRow - quotientStep_ * divisor),
          divisor_(divisor) {}
    int64_t value() const { return quotient_; }
    void next() {
        // Without a branch: whether the remainder carries is as good as random.
        remainder_ += remainderStep_;
        const int64_t carry = remainder_ >= divisor_;
        quotient_ += quotientStep_ + carry;
        remainder_ -= carry * divisor_;
    }

  private:
    int64_t quotient_, remainder_, quotientStep_, remainderStep_, divisor_;
};

// Where one edge bounds each row, from the region's first row down. With n the edge function
// at column 0 less its threshold, a centre is inside when columnStep · x + n >= 0.
class EdgeWalk {
  public:
    EdgeWalk(const Edge& e, int firstRow)
        : columnStep_(e.columnStep),
          n_(e.start + e.rowStep * firstRow - e.threshold),
          rowStep_(e.rowStep),
          bound_(n_, e.rowStep,
                 columnStep_ > 0   ? columnStep_
                 : columnStep_ < 0 ? -columnStep_
                                   : 1) {}

    // Narrows [lo, hi) to this row's inside; false when nothing of the row is.
    bool clip(int64_t& lo, int64_t& hi) const {
        if (columnStep_ > 0) {
            lo = std::max(lo, -bound_.value());  // x >= ceil(−n / columnStep)
        } else if (columnStep_ < 0) {
            hi = std::min(hi, bound_.value() + 1);  // x <= floor(n / −columnStep)
        } else if (n_ < 0) {
            return false;
        }
        return true;
    }
    void next() {
        n_ += rowStep_;
        bound_.next();
    }

  private:
    int64_t columnStep_, n_, rowStep_;
    FloorWalk bound_;
};

// A texture coordinate, in texels, as a plane over the region's pixel centres.
struct TexelPlane {
    int64_t origin = 0;  // at the region's first pixel
    int64_t column = 0;  // per pixel to the right
    int64_t row = 0;     // per pixel down
    int64_t at(const Region& r, int x, int y) const {
        return origin + column * (x - r.columns.begin) + row * (y - r.rows.begin);
    }
};

// The plane through the three corners' values (in texels); false when it reaches too far.
bool makePlane(const Corner (&c)[3], const double (&value)[3], double area2, const Region& r,
               TexelPlane& out) {
    const double bx = static_cast<double>(c[1].x - c[0].x) / kSubpixel;
    const double by = static_cast<double>(c[1].y - c[0].y) / kSubpixel;
    const double cx = static_cast<double>(c[2].x - c[0].x) / kSubpixel;
    const double cy = static_cast<double>(c[2].y - c[0].y) / kSubpixel;
    const double area = area2 / (static_cast<double>(kSubpixel) * kSubpixel);
    const double db = value[1] - value[0];
    const double dc = value[2] - value[0];
    const double perColumn = (db * cy - dc * by) / area;
    const double perRow = (dc * bx - db * cx) / area;
    auto valueAt = [&](int x, int y) {
        return value[0] + perColumn * (x + 0.5 - static_cast<double>(c[0].x) / kSubpixel) +
               perRow * (y + 0.5 - static_cast<double>(c[0].y) / kSubpixel);
    };
    const int lastColumn = r.columns.end - 1;
    const int lastRow = r.rows.end - 1;
    for (double v : {valueAt(r.columns.begin, r.rows.begin), valueAt(lastColumn, r.rows.begin),
                     valueAt(r.columns.begin, lastRow), valueAt(lastColumn, lastRow)}) {
        if (!(std::fabs(v) <= kFarthestTexel)) return false;
    }
    // A region one pixel wide or high never steps that way, however steep the plane is.
    auto step = [](double g) {
        return std::llround(std::clamp(g, -kSteepestGradient, kSteepestGradient) * kTexelOne);
    };
    out = {std::llround(valueAt(r.columns.begin, r.rows.begin) * kTexelOne), step(perColumn),
           step(perRow)};
    return true;
}

int clampTexel(int64_t t, int size) {
    return static_cast<int>(std::clamp<int64_t>(t, 0, size - 1));
}

void sampleNearest(const Image& image, int64_t s, int64_t t, int64_t ds, int64_t dt, int count,
                   uint32_t* out) {
    const uint32_t* texels = image.pixels().data();
    const int w = image.width();
    const int h = image.height();
    for (int i = 0; i < count; ++i, s += ds, t += dt) {
        const int x = clampTexel(s >> kTexelBits, w);
        const int y = clampTexel(t >> kTexelBits, h);
        out[i] = texels[static_cast<size_t>(y) * w + x];
    }
}

// p + (q − p) · w / 256 for all four channels at once, two to a register half, rounded.
uint32_t lerpTexel(uint32_t p, uint32_t q, uint32_t w) {
    constexpr uint32_t kPairs = 0x00FF00FFu;
    constexpr uint32_t kRound = 0x00800080u;
    const uint32_t rb = ((p & kPairs) * (256 - w) + (q & kPairs) * w + kRound) >> 8;
    const uint32_t ag = ((p >> 8) & kPairs) * (256 - w) + ((q >> 8) & kPairs) * w + kRound;
    return (rb & kPairs) | (ag & ~kPairs);
}

// The texel at or before a coordinate, the one after it, and the weight of the second out of 256.
struct Neighbours {
    int first = 0;
    int second = 0;
    uint32_t weight = 0;
};

uint32_t weightOf(int64_t fromCentre) {
    const int64_t fraction = fromCentre & ((int64_t{1} << kTexelBits) - 1);
    return static_cast<uint32_t>((fraction + (int64_t{1} << 15)) >> 16);
}

Neighbours neighbours(int64_t t, int size) {
    const int64_t fromCentre = t - kTexelHalf;
    const int64_t index = fromCentre >> kTexelBits;
    return {clampTexel(index, size), clampTexel(index + 1, size), weightOf(fromCentre)};
}

// Both neighbours inside the image: nothing to clamp.
bool interior(int64_t t, int size) {
    const int64_t index = (t - kTexelHalf) >> kTexelBits;
    return index >= 0 && index + 1 < size;
}

// Every path mixes down the columns first and then across, rounding after each, so that the
// clamped and the interior paths agree to the bit.
uint32_t bilinearClamped(const Image& image, int64_t s, int64_t t) {
    const Neighbours x = neighbours(s, image.width());
    const Neighbours y = neighbours(t, image.height());
    const uint32_t* top = image.row(y.first);
    const uint32_t* bottom = image.row(y.second);
    return lerpTexel(lerpTexel(top[x.first], bottom[x.first], y.weight),
                     lerpTexel(top[x.second], bottom[x.second], y.weight), x.weight);
}

const uint32_t* topLeftTexel(const uint32_t* texels, int width, int64_t fs, int64_t ft) {
    return texels + (ft >> kTexelBits) * width + (fs >> kTexelBits);
}

uint32_t bilinearInterior(const uint32_t* texels, int width, int64_t s, int64_t t) {
    const int64_t fs = s - kTexelHalf;
    const int64_t ft = t - kTexelHalf;
    const uint32_t* top = topLeftTexel(texels, width, fs, ft);
    const uint32_t wx = weightOf(fs);
    const uint32_t wy = weightOf(ft);
    return lerpTexel(lerpTexel(top[0], top[width], wy), lerpTexel(top[1], top[width + 1], wy), wx);
}

#if defined(__SSE2__)
// Two pixels at once, a channel to each 16-bit lane: the first pixel's in the low half of each
// register, the second's in the high half. Arithmetic as lerpTexel's.
void bilinearInteriorPair(const uint32_t* texels, int width, int64_t s, int64_t t, int64_t ds,
                          int64_t dt, uint32_t* out) {
    const int64_t fs[2] = {s - kTexelHalf, s + ds - kTexelHalf};
    const int64_t ft[2] = {t - kTexelHalf, t + dt - kTexelHalf};
    const uint32_t* a = topLeftTexel(texels, width, fs[0], ft[0]);
    const uint32_t* b = topLeftTexel(texels, width, fs[1], ft[1]);
    auto pair = [](const uint32_t* p) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    };
    // Left texels of both pixels in one register, right texels in the other.
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper = _mm_unpacklo_epi32(pair(a), pair(b));
    const __m128i lower = _mm_unpacklo_epi32(pair(a + width), pair(b + width));
    const __m128i upperLeft = _mm_unpacklo_epi8(upper, zero);
    const __m128i upperRight = _mm_unpackhi_epi8(upper, zero);
    const __m128i lowerLeft = _mm_unpacklo_epi8(lower, zero);
    const __m128i lowerRight = _mm_unpackhi_epi8(lower, zero);

    const __m128i fractions = _mm_set_epi32(static_cast<int>(ft[1]), static_cast<int>(ft[0]),
                                            static_cast<int>(fs[1]), static_cast<int>(fs[0]));
    const __m128i weights32 = _mm_srli_epi32(
        _mm_add_epi32(_mm_and_si128(fractions, _mm_set1_epi32(0xFFFFFF)), _mm_set1_epi32(0x8000)),
        16);
    const __m128i weights16 = _mm_packs_epi32(weights32, weights32);  // wx0 wx1 wy0 wy1 ...
    const __m128i doubled = _mm_unpacklo_epi16(weights16, weights16);
    const __m128i wx = _mm_unpacklo_epi32(doubled, doubled);
    const __m128i wy = _mm_unpackhi_epi32(doubled, doubled);
    const __m128i full = _mm_set1_epi16(256);
    const __m128i half = _mm_set1_epi16(128);
    auto lerp = [&](__m128i p, __m128i q, __m128i w) {
        const __m128i sum =
            _mm_add_epi16(_mm_mullo_epi16(p, _mm_sub_epi16(full, w)), _mm_mullo_epi16(q, w));
        return _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
    };
    const __m128i left = lerp(upperLeft, lowerLeft, wy);
    const __m128i right = lerp(upperRight, lowerRight, wy);
    const __m128i mixed = lerp(left, right, wx);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(mixed, mixed));
}
#endif

// The pixels whose neighbours need clamping lie at either end of the span: the coordinates
// are linear along it.
void sampleBilinear(const Image& image, int64_t s, int64_t t, int64_t ds, int64_t dt, int count,
                    uint32_t* out) {
    const int w = image.width();
    const int h = image.height();
    auto inside = [&](int i) { return interior(s + ds * i, w) && interior(t + dt * i, h); };
    auto clamped = [&](int i) { out[i] = bilinearClamped(image, s + ds * i, t + dt * i); };
    int begin = 0;
    int end = count;
    for (; begin < end && !inside(begin); ++begin) clamped(begin);
    for (; end > begin && !inside(end - 1); --end) clamped(end - 1);
    const uint32_t* texels = image.pixels().data();
    int64_t si = s + ds * begin;
    int64_t ti = t + dt * begin;
    int i = begin;
#if defined(__SSE2__)
    for (; i + 2 <= end; i += 2, si += 2 * ds, ti += 2 * dt) {
        bilinearInteriorPair(texels, w, si, ti, ds, dt, out + i);
    }
#endif
    for (; i < end; ++i, si += ds, ti += dt) out[i] = bilinearInterior(texels, w, si, ti);
}

std::vector<uint32_t>& scratch() {
    thread_local std::vector<uint32_t> texels;
    return texels;
}

struct Fill {
    const PixelTarget* target = nullptr;
    const Image* image = nullptr;  // null: the plain colour
    Color4B color;
    BlendMode blend = BlendMode::Alpha;
    Sampling sampling = Sampling::Nearest;
};

struct Triangle {
    Corner corners[3];
    int64_t area2 = 0;  // twice the area in subpixels², positive
    Region region;
    TexelPlane s, t;  // texel column and row, when there is an image
};

void drawSpan(const Fill& fill, const Triangle& tri, int y, Span span) {
    uint32_t* dst =
        fill.target->pixels + static_cast<std::ptrdiff_t>(y) * fill.target->stride + span.begin;
    if (fill.image == nullptr) {
        fillRow(dst, span.size(), fill.color, fill.blend);
        return;
    }
    std::vector<uint32_t>& texels = scratch();
    if (texels.size() < static_cast<size_t>(span.size())) texels.resize(span.size());
    const int64_t s = tri.s.at(tri.region, span.begin, y);
    const int64_t t = tri.t.at(tri.region, span.begin, y);
    if (fill.sampling == Sampling::Nearest) {
        sampleNearest(*fill.image, s, t, tri.s.column, tri.t.column, span.size(), texels.data());
    } else {
        sampleBilinear(*fill.image, s, t, tri.s.column, tri.t.column, span.size(), texels.data());
    }
    blendRow(dst, texels.data(), span.size(), fill.color, fill.blend);
}

void rasterise(const Fill& fill, const Triangle& tri) {
    const Corner(&c)[3] = tri.corners;
    const Edge edges[3] = {makeEdge(c[0], c[1]), makeEdge(c[1], c[2]), makeEdge(c[2], c[0])};
    const int firstRow = tri.region.rows.begin;
    EdgeWalk walks[3] = {{edges[0], firstRow}, {edges[1], firstRow}, {edges[2], firstRow}};
    for (int y = firstRow; y < tri.region.rows.end; ++y) {
        int64_t lo = tri.region.columns.begin;
        int64_t hi = tri.region.columns.end;
        bool any = true;
        for (EdgeWalk& walk : walks) {
            any = walk.clip(lo, hi) && any;
            walk.next();
        }
        if (any && lo < hi) drawSpan(fill, tri, y, {static_cast<int>(lo), static_cast<int>(hi)});
    }
}

// The pixels of the clip whose centres the triangle's bounding box may hold.
Region boundingRegion(const Corner (&c)[3], const Region& clip) {
    const int64_t minX = std::min({c[0].x, c[1].x, c[2].x});
    const int64_t maxX = std::max({c[0].x, c[1].x, c[2].x});
    const int64_t minY = std::min({c[0].y, c[1].y, c[2].y});
    const int64_t maxY = std::max({c[0].y, c[1].y, c[2].y});
    return {intersect(floorDiv(minX, kSubpixel), floorDiv(maxX, kSubpixel) + 1, clip.columns.begin,
                      clip.columns.end),
            intersect(floorDiv(minY, kSubpixel), floorDiv(maxY, kSubpixel) + 1, clip.rows.begin,
                      clip.rows.end)};
}

bool setUp(const TexturedVertex* vertices, int vertexCount, const int* index, const Fill& fill,
           const Region& clip, Triangle& tri) {
    for (int k = 0; k < 3; ++k) {
        if (index[k] < 0 || index[k] >= vertexCount) return false;
        if (!snap(vertices[index[k]], tri.corners[k])) return false;
    }
    Corner(&c)[3] = tri.corners;
    tri.area2 = (c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[1].y - c[0].y) * (c[2].x - c[0].x);
    if (tri.area2 == 0) return false;
    if (tri.area2 < 0) {
        std::swap(c[1], c[2]);
        tri.area2 = -tri.area2;
    }
    tri.region = boundingRegion(c, clip);
    if (tri.region.empty()) return false;
    if (fill.image == nullptr) return true;
    const double w = fill.image->width();
    const double h = fill.image->height();
    const double area2 = static_cast<double>(tri.area2);
    return makePlane(c, {c[0].u * w, c[1].u * w, c[2].u * w}, area2, tri.region, tri.s) &&
           makePlane(c, {c[0].v * h, c[1].v * h, c[2].v * h}, area2, tri.region, tri.t);
}

// The texel coordinate at the centre of each pixel of a span of `pixels` showing `texels`,
// as makePlane steps it: where the first centre lies, and the step from one to the next.
struct TexelSteps {
    int64_t first = 0;
    int64_t step = 0;
};

TexelSteps texelSteps(int texels, int pixels) {
    const double perPixel = static_cast<double>(texels) / pixels;
    return {std::llround(0.5 * perPixel * kTexelOne), std::llround(perPixel * kTexelOne)};
}

}  // namespace

Image resampled(const Image& image, int width, int height, Sampling sampling) {
    if (image.width() <= 0 || image.height() <= 0 || width <= 0 || height <= 0) return {};
    const TexelSteps across = texelSteps(image.width(), width);
    const TexelSteps down = texelSteps(image.height(), height);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const int64_t t = down.first + down.step * y;
        uint32_t* row = pixels.data() + static_cast<size_t>(y) * width;
        if (sampling == Sampling::Nearest) {
            sampleNearest(image, across.first, t, across.step, 0, width, row);
        } else {
            sampleBilinear(image, across.first, t, across.step, 0, width, row);
        }
    }
    return Image(width, height, std::move(pixels));
}

void drawTriangles(const PixelTarget& target, const ClipRect& clip, const Image* image,
                   const TexturedVertex* vertices, int vertexCount, const int* indices,
                   int indexCount, Color4B color, BlendMode blend, Sampling sampling) {
    if (!usable(target) || vertices == nullptr || indices == nullptr || color.a == 0) return;
    if (image != nullptr && (image->width() <= 0 || image->height() <= 0)) return;
    const Region clipped = clipRegion(target, clip);
    if (clipped.empty()) return;
    const Fill fill{&target, image, color, blend, sampling};
    for (int i = 0; indexCount - i >= 3; i += 3) {
        Triangle tri;
        if (setUp(vertices, vertexCount, indices + i, fill, clipped, tri)) rasterise(fill, tri);
    }
}

}  // namespace engine::software
