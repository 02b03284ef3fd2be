/*
 * Checks drawTriangles against a slow reference that tests the centre of each clipped pixel
 * against each usable triangle, with integer edge functions for coverage and doubles for sampling.
 * A Case joins a mesh to a picture, sampling, colour, blend and clip. For each one makeImage
 * builds the picture, referenceDraw draws it twice, once for either rounding at texel boundaries,
 * and the parameterised test compares both canvases with what draw produced, border pixels
 * included. The later tests set drawTriangles against drawQuad, against itself under another
 * sampling or clip, and against the area of shapes whose triangles share edges. The last one
 * passes unusable targets and arguments and expects an unchanged buffer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/software/quad_blit.h"
#include "engine/render/software/triangles.h"
#include "sentinel_canvas.h"

using namespace engine;
using namespace engine::software;

namespace {

using milkatos::test::argb;
using milkatos::test::hash;
using milkatos::test::kHalf;
using milkatos::test::kTint;
using milkatos::test::kTintedHalf;
using milkatos::test::kWhite;

constexpr int kWidth = 24;
constexpr int kHeight = 20;
using Canvas = milkatos::test::SentinelCanvas<kWidth, kHeight>;
constexpr int kStride = Canvas::kStride;
constexpr uint32_t kSentinel = Canvas::kSentinel;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr double kPi = 3.14159265358979323846;

// Covers x 1 to 21 and y 2 to 17, so target pixels remain on all four sides and a span that
// overruns the clip shows up inside the target as well.
const ClipRect kClip{1, 2, 21, 16};
// Larger than the target on every side, which leaves the cut at the target's own edges to the
// drawing code.
const ClipRect kWholeTarget{-5, -5, 100, 100};

// One 8-bit channel of a packed pixel: shift 24 is alpha, 16 red, 8 green and 0 blue, the order
// argb packs.
uint32_t ch(uint32_t p, int shift) {
    return (p >> shift) & 0xFF;
}

// Opaque, Half (every texel at alpha 128), Partial (clear, solid and in-between texels mixed),
// or no picture at all: the plain colour.
enum class Picture { Opaque, Half, Partial, Plain, Empty };

constexpr int kImageWidth = 8;
constexpr int kImageHeight = 6;

Image makeImage(Picture picture) {
    // An empty image still reaches drawTriangles as a valid pointer, unlike Plain, for which draw
    // passes null.
    if (picture == Picture::Empty) return Image();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kImageHeight; ++y) {
        for (int x = 0; x < kImageWidth; ++x) {
            uint32_t a = 255;
            if (picture == Picture::Half) a = 128;
            // Clear texels lie on a slanted pattern: (0, 0), (4, 0) and (2, 1) all give a multiple
            // of 4. The others take a hashed alpha, so neighbours differ and a sample taken one
            // texel off is likely to show.
            if (picture == Picture::Partial) a = (x + 2 * y) % 4 == 0 ? 0 : hash(x, y, 5) & 0xFF;
            // Colour is kept even where alpha is 0. Bilinear sampling mixes the four channels
            // separately, so the colour of a clear texel still counts in the result.
            pixels.push_back((a << 24) | (hash(x, y, 1) & 0xFFFFFF));
        }
    }
    return Image(kImageWidth, kImageHeight, pixels);
}

struct Mesh {
    std::vector<TexturedVertex> vertices;
    std::vector<int> indices;
};

// Corners top left, top right, bottom left, bottom right; split along the falling diagonal.
Mesh quad(float x0, float y0, float x1, float y1, float u0 = 0, float v0 = 0, float u1 = 1,
          float v1 = 1) {
    // Both triangles wind the same way, with a positive edge() area when x0 < x1 and y0 < y1.
    // Swapping one pair of sides, as in quad(18, 3, 2, 15), makes both areas negative while the
    // texture stays tied to its corners.
    return {{{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x0, y1, u0, v1}, {x1, y1, u1, v1}},
            {0, 1, 2, 1, 3, 2}};
}

// A w × h quad showing the whole image, turned by degrees about its centre (cx, cy).
Mesh turned(float cx, float cy, float w, float h, double degrees) {
    // Built around the origin so that the rotation turns it about its own centre; cx and cy are
    // added only afterwards. With y pointing down, a positive angle turns clockwise on screen.
    Mesh m = quad(-w / 2, -h / 2, w / 2, h / 2);
    const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    for (TexturedVertex& v : m.vertices) {
        const double x = v.x, y = v.y;
        v.x = static_cast<float>(cx + x * c - y * s);
        v.y = static_cast<float>(cy + x * s + y * c);
    }
    return m;
}

// A wavy ribbon of 2 · (rungs + 1) vertices drawn as a strip of 2 · rungs triangles.
Mesh strip(int rungs) {
    Mesh m;
    for (int i = 0; i <= rungs; ++i) {
        // With 2 rungs the pairs stand at x 1.5, 11.5 and 21.5. The middle pair is lifted by 2.7,
        // which puts its vertices at (13.12, 5.9) and (11.5, 13.7).
        const float x = 1.5f + i * 20.0f / rungs;
        const float lift = (i % 2) * 2.7f;
        const float u = static_cast<float>(i) / rungs;
        m.vertices.push_back({x + 0.6f * lift, 3.2f + lift, u, 0});
        m.vertices.push_back({x, 16.4f - lift, u, 1});
    }
    for (int t = 0; t < 2 * rungs; ++t) {
        // Neighbouring triangles share two vertices and alternate in winding, so a strip exercises
        // both signs of area. The last triangle ends at index 2 · rungs + 1, which is the last
        // vertex.
        m.indices.insert(m.indices.end(), {t, t + 1, t + 2});
    }
    return m;
}

// Takes the mesh by value, so the base meshes that cases() shares between entries stay as they
// were.
Mesh withIndices(Mesh m, std::vector<int> indices) {
    m.indices = std::move(indices);
    return m;
}

// The indices are left alone, so the new vertex affects the drawing only if a triangle names it.
// Added to a quad, the first such vertex has index 4 and the next index 5.
Mesh withVertex(Mesh m, TexturedVertex v) {
    m.vertices.push_back(v);
    return m;
}

// An aggregate filled by position in cases(): reordering the fields changes what the table means,
// and setting a late field such as slack requires spelling out those before it.
struct Case {
    std::string name;
    Mesh mesh;
    Picture picture = Picture::Partial;
    Sampling sampling = Sampling::Nearest;
    Color4B color = kWhite;
    BlendMode blend = BlendMode::Alpha;
    ClipRect clip = kClip;
    // How far a covered pixel's channel may stray from the reference: bilinear weights are
    // eight bits and the two directions round one after the other.
    int slack = 0;
};

// --- The reference: every pixel against every triangle on its own, in doubles. -----------

__extension__ typedef __int128 Int128;
// How far from the origin a vertex may lie and still draw.
constexpr double kFarthestPixel = 1048576.0;

// A position in 1/256 pixel, the unit snapped() produces. Being whole numbers, edge values are
// exact, and "on the edge" can be tested with == 0.
struct Point {
    Int128 x, y;
};

// Twice the signed area of the triangle a, b, p. With y pointing down it is positive when the
// three run clockwise on screen: (0, 0), (4, 0), (0, 4) gives 4 · 4 - 0 = 16.
Int128 edge(Point a, Point b, Point p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Presumes a positive area: a left edge then runs upwards and a top edge runs to the right. Two
// triangles on either side of a shared edge walk it in opposite directions, so exactly one owns
// the centres on it. The quad from (2.5, 3) to (18.5, 15) has the centre (16.5, 4.5) on its
// diagonal; the second triangle walks that edge upwards and draws the pixel.
bool topLeft(Point a, Point b) {
    return b.y < a.y || (b.y == a.y && b.x > a.x);
}

bool inside(Int128 e, Point a, Point b) {
    return e > 0 || (e == 0 && topLeft(a, b));
}

// x · c / 255 rounded to nearest, for values up to 255. A factor of 255 returns x unchanged, so
// white does not tint; 128 by 128 gives 16511 / 255, which is 64.
uint32_t scale(uint32_t x, uint32_t c) {
    return (x * c + 127) / 255;
}

// Source colours are not premultiplied. Alpha blending sums both products before its single
// rounding: 200 over 100 at alpha 128 is (25600 + 12700 + 127) / 255 = 150. Additive scales the
// source first and saturates: 100 + 100 = 200.
uint32_t referenceBlend(uint32_t src, uint32_t dst, BlendMode blend) {
    const uint32_t a = ch(src, 24);
    uint32_t out[3];
    for (int i = 0; i < 3; ++i) {
        const int shift = 16 - 8 * i;
        const uint32_t s = ch(src, shift), d = ch(dst, shift);
        out[i] = blend == BlendMode::Alpha ? (s * a + d * (255 - a) + 127) / 255
                                           : std::min<uint32_t>(255, d + scale(s, a));
    }
    const uint32_t da = ch(dst, 24);
    // An opaque destination stays opaque under alpha blending: 128 + (255 · 127 + 127) / 255 =
    // 255. Additive leaves the destination's alpha as it is.
    const uint32_t outA = blend == BlendMode::Alpha ? a + (da * (255 - a) + 127) / 255 : da;
    return argb(outA, out[0], out[1], out[2]);
}

// Clamps before the cast, because converting a double that does not fit an int is undefined.
// Coordinates beyond the image thus repeat its border texel.
int clampTexel(double t, int size) {
    return static_cast<int>(std::clamp(t, 0.0, static_cast<double>(size - 1)));
}

// floor(t · size); flip takes the texel across the boundary when t · size is within a hair of
// one, where rounding may fairly land on either side.
int nearestTexel(double t, int size, bool flip) {
    // For t = 0.5 and size 8, at is exactly 4: the plain result is texel 4 and the flipped one
    // texel 3. At 3.9995 the plain result is 3 and the flipped one 4. Farther than 1e-3 from a
    // boundary, flip changes nothing.
    const double at = t * size;
    const double boundary = std::round(at);
    double texel = std::floor(at);
    if (flip && std::fabs(at - boundary) < 1e-3) texel = at < boundary ? boundary : boundary - 1;
    return clampTexel(texel, size);
}

uint32_t nearest(const Image& image, double u, double v, bool flip) {
    const int x = nearestTexel(u, image.width(), flip);
    const int y = nearestTexel(v, image.height(), flip);
    return image.pixels()[y * image.width() + x];
}

uint32_t bilinear(const Image& image, double u, double v) {
    // Texel centres lie at half-integers, and the 0.5 shifts them onto whole numbers. With width
    // 8, u = 0.5 gives x = 3.5, an even mix of texels 3 and 4.
    const double x = u * image.width() - 0.5, y = v * image.height() - 0.5;
    // The fractions come from the unclamped position. At u = 0, x is -0.5 and both neighbours
    // clamp to texel 0, so the weights no longer matter and the border colour comes out pure.
    const double fx = x - std::floor(x), fy = y - std::floor(y);
    const int x0 = clampTexel(std::floor(x), image.width());
    const int x1 = clampTexel(std::floor(x) + 1, image.width());
    const int y0 = clampTexel(std::floor(y), image.height());
    const int y1 = clampTexel(std::floor(y) + 1, image.height());
    auto at = [&](int tx, int ty) { return image.pixels()[ty * image.width() + tx]; };
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double value =
            (ch(at(x0, y0), shift) * (1 - fx) + ch(at(x1, y0), shift) * fx) * (1 - fy) +
            (ch(at(x0, y1), shift) * (1 - fx) + ch(at(x1, y1), shift) * fx) * fy;
        // The barycentric sums miss exact halves by a rounding error; halves round up.
        out |= static_cast<uint32_t>(std::floor(value + 0.5 + 1e-6)) << shift;
    }
    return out;
}

// A triangle with one unusable vertex is dropped whole, even if only a texture coordinate is not
// finite. The distance limit is inclusive and applies to the position alone; u and v may be any
// finite value.
bool usableVertex(const TexturedVertex& v) {
    for (float f : {v.x, v.y, v.u, v.v}) {
        if (!std::isfinite(f)) return false;
    }
    return std::fabs(v.x) <= kFarthestPixel && std::fabs(v.y) <= kFarthestPixel;
}

// Call only after usableVertex: llround has no defined result for NaN, infinity or values too
// large for its type. 2.5 becomes 640 and 12.3, at 3148.8, becomes 3149.
Point snapped(const TexturedVertex& v) {
    return {std::llround(v.x * 256.0), std::llround(v.y * 256.0)};
}

size_t canvasIndex(int x, int y) {
    return Canvas::index(x, y);
}

// Draws the case into canvas; covered marks every pixel a triangle covers.
void referenceDraw(std::vector<uint32_t>& canvas, std::vector<bool>& covered, const Case& c,
                   const Image& image, bool flip) {
    // Returns before marking coverage, so the test then allows no slack anywhere and expects an
    // untouched canvas.
    if (c.picture == Picture::Empty || c.color.a == 0) return;
    const std::vector<TexturedVertex>& vs = c.mesh.vertices;
    const std::vector<int>& is = c.mesh.indices;
    // Stops before an incomplete triple: with five indices only the first three are drawn.
    for (size_t t = 0; t + 3 <= is.size(); t += 3) {
        const int i0 = is[t], i1 = is[t + 1], i2 = is[t + 2];
        const int n = static_cast<int>(vs.size());
        // Has to come before the vertices are looked up, since the cases include -1 and indices
        // past the end. Only the offending triangle is skipped and later ones still draw.
        if (std::min({i0, i1, i2}) < 0 || std::max({i0, i1, i2}) >= n) continue;
        if (!usableVertex(vs[i0]) || !usableVertex(vs[i1]) || !usableVertex(vs[i2])) continue;
        const TexturedVertex* v[3] = {&vs[i0], &vs[i1], &vs[i2]};
        Point p[3] = {snapped(*v[0]), snapped(*v[1]), snapped(*v[2])};
        Int128 area2 = edge(p[0], p[1], p[2]);
        // Triangles without area cover nothing, and leaving them here keeps the division by area2
        // below from dividing by zero.
        if (area2 == 0) continue;
        if (area2 < 0) {
            // Makes the winding positive, as inside() and topLeft() require. Positions and
            // vertices are swapped together so that each weight still multiplies the texture
            // coordinates of its own corner.
            std::swap(p[1], p[2]);
            std::swap(v[1], v[2]);
            area2 = -area2;
        }
        for (int y = std::max(c.clip.y, 0); y < std::min(c.clip.y + c.clip.h, kHeight); ++y) {
            for (int x = std::max(c.clip.x, 0); x < std::min(c.clip.x + c.clip.w, kWidth); ++x) {
                // Pixels are sampled at their centres: pixel 3 is tested at 3 · 256 + 128 = 896,
                // which is 3.5 pixels.
                const Point centre{x * 256 + 128, y * 256 + 128};
                const Int128 e0 = edge(p[1], p[2], centre);
                const Int128 e1 = edge(p[2], p[0], centre);
                const Int128 e2 = edge(p[0], p[1], centre);
                if (!inside(e0, p[1], p[2]) || !inside(e1, p[2], p[0]) || !inside(e2, p[0], p[1])) {
                    continue;
                }
                // Each edge value divided by the whole area is the weight of the vertex opposite
                // that edge, so e0, taken along p[1] to p[2], belongs to v[0]. The third weight is
                // the remainder, which keeps the sum at one.
                const double w0 = static_cast<double>(e0) / static_cast<double>(area2);
                const double w1 = static_cast<double>(e1) / static_cast<double>(area2);
                const double w2 = 1 - w0 - w1;
                const double u = w0 * v[0]->u + w1 * v[1]->u + w2 * v[2]->u;
                const double tv = w0 * v[0]->v + w1 * v[1]->v + w2 * v[2]->v;
                uint32_t src = argb(c.color.a, c.color.r, c.color.g, c.color.b);
                if (c.picture != Picture::Plain) {
                    const uint32_t texel = c.sampling == Sampling::Nearest
                                               ? nearest(image, u, tv, flip)
                                               : bilinear(image, u, tv);
                    // The tint multiplies the texel's alpha as well as its colours, and rounds
                    // before the blend rounds again.
                    src = argb(scale(ch(texel, 24), c.color.a), scale(ch(texel, 16), c.color.r),
                               scale(ch(texel, 8), c.color.g), scale(ch(texel, 0), c.color.b));
                }
                uint32_t& dst = canvas[canvasIndex(x, y)];
                // A clear source changes nothing, yet the pixel is still marked covered, so a case
                // with slack grants it there too.
                if (ch(src, 24) != 0) dst = referenceBlend(src, dst, c.blend);
                covered[canvasIndex(x, y)] = true;
            }
        }
    }
}

std::vector<uint32_t> makeCanvas() {
    return Canvas::make();
}

PixelTarget targetOf(std::vector<uint32_t>& canvas) {
    return Canvas::targetOf(canvas);
}

// Plain is a null image; Empty is a pointer to an image without pixels. The two have opposite
// results: the first fills with the colour and the second draws nothing.
void draw(std::vector<uint32_t>& canvas, const Case& c, const Image& image) {
    const bool plain = c.picture == Picture::Plain;
    drawTriangles(targetOf(canvas), c.clip, plain ? nullptr : &image, c.mesh.vertices.data(),
                  static_cast<int>(c.mesh.vertices.size()), c.mesh.indices.data(),
                  static_cast<int>(c.mesh.indices.size()), c.color, c.blend, c.sampling);
}

bool within(uint32_t a, uint32_t b, int slack) {
    for (int shift = 0; shift < 32; shift += 8) {
        // The channels are cast to int first, because an unsigned 3 - 5 would wrap round to a huge
        // difference.
        if (std::abs(static_cast<int>(ch(a, shift)) - static_cast<int>(ch(b, shift))) > slack) {
            return false;
        }
    }
    return true;
}

// Scaled or turned bilinear cases get a slack of 2; the rest must match exactly. Names become test
// names, so they must be unique and hold only characters that GoogleTest accepts.
std::vector<Case> cases() {
    const BlendMode add = BlendMode::Additive;
    const Sampling smooth = Sampling::Bilinear;
    const Mesh square = quad(2, 3, 18, 15);
    // Its diagonal runs through pixel centres.
    const Mesh diagonalOnCentres = quad(2.5f, 3, 18.5f, 15);
    // Eight by six pixels for eight by six texels: each pixel centre meets a texel centre, the
    // bilinear fractions are 0, and no slack is needed.
    const Mesh oneToOne = quad(3, 4, 3 + kImageWidth, 4 + kImageHeight);
    // Every pixel centre half a texel right of a texel centre: between two texels.
    const float halfTexel = 0.5f / kImageWidth;
    // The first centre, at x 3.5, gets u = 1/16 + 1/16 = 1/8, or 0.5 in bilinear's shifted
    // coordinates. The weight is exactly one half, so this case needs no slack either. In the last
    // column the right-hand neighbour clamps to the border.
    const Mesh halfway =
        quad(3, 4, 3 + kImageWidth, 4 + kImageHeight, halfTexel, 0, 1 + halfTexel, 1);
    // Reaches from about y 1.5 to 18.5, so kClip also trims its top and bottom corners.
    const Mesh spin = turned(12, 10, 15, 11, 30);
    // Vertex 4 is the NaN one. The case built on it adds an infinite vertex 5 and puts both among
    // good triangles: those naming 4 or 5 vanish, while 1, 3, 2 and 0, 1, 2 still draw.
    const Mesh bad = withVertex(square, {kNaN, 5, 0, 0});
    return {
        {"QuadOfAHalfTransparentPicture", diagonalOnCentres, Picture::Half},
        {"QuadOnePixelToATexel", oneToOne, Picture::Partial},
        {"StripOfFourTriangles", strip(2), Picture::Partial},
        {"StripOfTenTrianglesBilinear", strip(5), Picture::Partial, smooth, kWhite,
         BlendMode::Alpha, kClip, 2},
        {"TurnedThirtyDegrees", spin, Picture::Partial},
        {"TurnedThirtyDegreesHalf", spin, Picture::Half},
        {"TurnedThirtyDegreesBilinear", spin, Picture::Partial, smooth, kWhite, BlendMode::Alpha,
         kClip, 2},
        {"TurnedNearlyUpright", turned(11.3f, 9.6f, 12, 9, 0.7), Picture::Opaque},
        {"TurnedBackwards", turned(12, 10, 14, 14, -135), Picture::Opaque},
        {"MirroredX", quad(2, 3, 18, 15, 1, 0, 0, 1), Picture::Partial},
        {"MirroredBoth", quad(2.3f, 3.6f, 17.2f, 15.1f, 1, 1, 0, 0), Picture::Opaque},
        {"MirroredByWinding", quad(18, 3, 2, 15), Picture::Partial},
        {"ScaledUp", quad(1.25f, 2.5f, 22.75f, 17.4f), Picture::Partial},
        {"ScaledUpBilinear", quad(1.25f, 2.5f, 22.75f, 17.4f), Picture::Opaque, smooth, kWhite,
         BlendMode::Alpha, kClip, 2},
        {"ScaledDown", quad(5.5f, 6, 10.3f, 9.1f), Picture::Partial},
        {"PartOfTheImageBilinear", quad(2, 3, 18, 15, 0.2f, 0.1f, 0.7f, 0.9f), Picture::Partial,
         smooth, kTint, BlendMode::Alpha, kClip, 2},
        {"CoordinatesBeyondTheImageClamp", quad(2, 3, 18, 15, -0.5f, -0.3f, 1.5f, 1.2f),
         Picture::Partial, smooth, kWhite, BlendMode::Alpha, kClip, 2},
        {"PartlyOutsideClipAndTarget", turned(4, 16, 22, 18, 30), Picture::Partial},
        {"PartlyOutsideTarget", quad(-5, -4, 27, 25), Picture::Partial, Sampling::Nearest, kWhite,
         BlendMode::Alpha, kWholeTarget},
        {"HugeTriangle",
         Mesh{{{-1e6f, -1e6f, 0, 0}, {1e6f, 1e6f, 1, 1}, {-1e6f, 1e6f, 0, 1}}, {0, 1, 2}},
         Picture::Opaque, Sampling::Nearest, kWhite, BlendMode::Alpha, kWholeTarget},
        {"BeyondTheFarthestPixel",
         Mesh{{{-1e9f, -1e9f, 0, 0}, {1e9f, 1e9f, 1, 1}, {-1e9f, 1e9f, 0, 1}}, {0, 1, 2}},
         Picture::Opaque, Sampling::Nearest, kWhite, BlendMode::Alpha, kWholeTarget},
        {"FarOutside", quad(1e8f, 3, 2e8f, 15), Picture::Opaque, Sampling::Nearest, kWhite,
         BlendMode::Alpha, kWholeTarget},
        {"EmptyClip", square, Picture::Opaque, Sampling::Nearest, kWhite, BlendMode::Alpha,
         ClipRect{4, 4, 0, 9}},
        {"ThinSliver", quad(4, 3.4f, 19, 3.6f), Picture::Opaque},
        {"DegenerateTriangles", withIndices(square, {0, 1, 1, 0, 3, 3, 2, 2, 2}), Picture::Opaque},
        {"CollinearTriangle", Mesh{{{1, 1, 0, 0}, {5, 5, 1, 0}, {9, 9, 1, 1}}, {0, 1, 2}},
         Picture::Opaque},
        {"NaNAndInfiniteAmongGoodTriangles",
         withIndices(withVertex(bad, {3, kInf, 0, 0}), {0, 1, 4, 1, 3, 2, 5, 1, 2, 0, 1, 2}),
         Picture::Partial},
        {"NaNTextureCoordinate", withVertex(square, {20, 18, kNaN, 0}),
         Picture::Partial},  // the fifth vertex is never used: both triangles draw
        {"NaNTextureCoordinateUsed", withIndices(withVertex(square, {20, 18, kNaN, 0}), {1, 3, 4}),
         Picture::Partial},
        {"IndicesOutOfRange", withIndices(square, {0, 1, 4, -1, 3, 2, 1, 3, 2}), Picture::Partial},
        {"TrailingPartialTriangleIgnored", withIndices(square, {0, 1, 2, 1, 3}), Picture::Opaque},
        {"BilinearAtTexelCentres", oneToOne, Picture::Partial, smooth},
        {"BilinearHalfwayBetweenTexels", halfway, Picture::Partial, smooth},
        {"Tinted", spin, Picture::Partial, Sampling::Nearest, kTint},
        {"TintedHalfBilinear", spin, Picture::Partial, smooth, kTintedHalf, BlendMode::Alpha, kClip,
         2},
        {"Additive", spin, Picture::Partial, Sampling::Nearest, kWhite, add},
        {"AdditiveTintedBilinear", spin, Picture::Half, smooth, kTintedHalf, add, kClip, 2},
        {"PlainColour", spin, Picture::Plain, Sampling::Nearest, kTint},
        {"PlainColourHalf", strip(3), Picture::Plain, Sampling::Nearest, kTintedHalf},
        {"PlainColourAdditive", spin, Picture::Plain, Sampling::Nearest, kTintedHalf, add},
        {"ClearColour", spin, Picture::Opaque, Sampling::Nearest, Color4B{255, 255, 255, 0}},
        {"EmptyImage", spin, Picture::Empty},
    };
}

class TrianglesAgainstReference : public testing::TestWithParam<Case> {};

TEST_P(TrianglesAgainstReference, EveryPixelMatchesAndNothingOutsideTheTargetChanges) {
    const Case& c = GetParam();
    const Image image = makeImage(c.picture);
    std::vector<uint32_t> expected = makeCanvas();
    std::vector<uint32_t> alternative = makeCanvas();
    std::vector<bool> covered(expected.size(), false);
    referenceDraw(expected, covered, c, image, false);
    // Coverage depends on positions and not on flip, so both runs can share covered.
    referenceDraw(alternative, covered, c, image, true);

    std::vector<uint32_t> actual = makeCanvas();
    draw(actual, c, image);

    // Walks the raw buffer, which has more rows than the target, instead of going through
    // canvasIndex. Writes beyond the target's last row are therefore compared too.
    for (int row = 0; row < kHeight + 2; ++row) {
        for (int column = 0; column < kStride; ++column) {
            const size_t i = static_cast<size_t>(row) * kStride + column;
            // Slack applies only where a triangle covers the pixel; elsewhere a change of a single
            // step fails.
            const int slack = covered[i] ? c.slack : 0;
            // The choice between the two references is made per pixel, but all four channels must
            // fit the same one.
            EXPECT_TRUE(within(actual[i], expected[i], slack) ||
                        within(actual[i], alternative[i], slack))
                << Canvas::place(i) << std::hex << ": 0x" << actual[i] << " instead of 0x"
                << expected[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TrianglesAgainstReference, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// The quad blitter and the rasteriser must agree wherever both could draw a sprite, or a sprite
// would shift by a pixel as it starts to turn.
TEST(TrianglesAndQuads, AnUprightUnscaledQuadDrawsAsDrawQuadDoes) {
    struct Upright {
        float x0, y0;
        float u0, v0, u1, v1;
        Picture picture;
        Color4B color;
        BlendMode blend;
    };
    const float w = kImageWidth, h = kImageHeight;
    // The second and third quads hang over the target's top left and bottom right corners, and the
    // last two are mirrored in x and in y. The fractional one, at (2.25, 3.75), covers columns 2
    // to 9 and rows 4 to 9, because the centre of row 3 lies above its top edge.
    for (const Upright& q : {
             Upright{3, 4, 0, 0, 1, 1, Picture::Partial, kWhite, BlendMode::Alpha},
             Upright{-2, -1, 0, 0, 1, 1, Picture::Opaque, kWhite, BlendMode::Alpha},
             Upright{17, 15, 0, 0, 1, 1, Picture::Half, kTintedHalf, BlendMode::Additive},
             Upright{5, 6, 1, 0, 0, 1, Picture::Partial, kTint, BlendMode::Alpha},
             Upright{2.25f, 3.75f, 0, 1, 1, 0, Picture::Partial, kWhite, BlendMode::Alpha},
         }) {
        BlitQuad quadOf;
        quadOf.x0 = q.x0;
        quadOf.y0 = q.y0;
        // One pixel to a texel, so both routines pick texels without any scaling.
        quadOf.x1 = q.x0 + w;
        quadOf.y1 = q.y0 + h;
        quadOf.u0 = q.u0;
        quadOf.v0 = q.v0;
        quadOf.u1 = q.u1;
        quadOf.v1 = q.v1;
        quadOf.color = q.color;
        quadOf.blend = q.blend;
        const Image image = makeImage(q.picture);
        std::vector<uint32_t> expected = makeCanvas();
        drawQuad(targetOf(expected), kClip, image, quadOf);

        const Mesh mesh = quad(q.x0, q.y0, q.x0 + w, q.y0 + h, q.u0, q.v0, q.u1, q.v1);
        std::vector<uint32_t> actual = makeCanvas();
        drawTriangles(targetOf(actual), kClip, &image, mesh.vertices.data(),
                      static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                      static_cast<int>(mesh.indices.size()), q.color, q.blend, Sampling::Nearest);
        // Compares whole buffers, so a stray write outside the quad by either routine fails as
        // well.
        EXPECT_EQ(actual, expected) << "quad at " << q.x0 << ", " << q.y0;
    }
}

TEST(TrianglesSampling, BilinearAtTexelCentresIsNearest) {
    const Image image = makeImage(Picture::Partial);
    // Both quads lie on whole pixels at one pixel to a texel, so the bilinear neighbours have zero
    // weight. The second runs both texture axes backwards.
    for (const Mesh& mesh : {quad(3, 4, 3 + kImageWidth, 4 + kImageHeight),
                             quad(10, 2, 10 + kImageWidth, 2 + kImageHeight, 1, 1, 0, 0)}) {
        std::vector<uint32_t> nearest = makeCanvas();
        std::vector<uint32_t> bilinear = makeCanvas();
        for (auto [canvas, sampling] :
             {std::pair{&nearest, Sampling::Nearest}, std::pair{&bilinear, Sampling::Bilinear}}) {
            drawTriangles(targetOf(*canvas), kClip, &image, mesh.vertices.data(),
                          static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                          static_cast<int>(mesh.indices.size()), kWhite, BlendMode::Alpha,
                          sampling);
        }
        EXPECT_EQ(bilinear, nearest);
    }
}

// Where the clip cuts a row decides which pixels of a span are sampled one at a time and which
// two at a time; neither may change a pixel. Five eighths of a texel a pixel, from a quarter
// pixel, keeps every coordinate exact, so any difference is the drawing's own.
TEST(TrianglesSampling, WhereTheClipCutsARowChangesNoPixel) {
    const Image image = makeImage(Picture::Partial);
    const Mesh mesh = quad(2.25f, 3.25f, 2.25f + 12.8f, 3.25f + 9.6f);
    auto drawClipped = [&](const ClipRect& clip) {
        std::vector<uint32_t> canvas = makeCanvas();
        drawTriangles(targetOf(canvas), clip, &image, mesh.vertices.data(),
                      static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                      static_cast<int>(mesh.indices.size()), kTint, BlendMode::Alpha,
                      Sampling::Bilinear);
        return canvas;
    };
    const std::vector<uint32_t> whole = drawClipped(kWholeTarget);
    // The quad's first column is 2, since centre 2.5 lies right of 2.25. Clips from 1 and 2
    // therefore cut nothing off, while 3 and 4 remove one and two pixels and change the parity of
    // where a row starts.
    for (int left = 1; left <= 4; ++left) {
        const std::vector<uint32_t> clipped = drawClipped(ClipRect{left, 0, kWidth, kHeight});
        for (int y = 0; y < kHeight; ++y) {
            for (int x = left; x < kWidth; ++x) {
                EXPECT_EQ(clipped[canvasIndex(x, y)], whole[canvasIndex(x, y)])
                    << "clip from x " << left << ", at x " << x << " y " << y;
            }
        }
    }
}

// A plain half-transparent colour over a plain background shows any pixel drawn twice (a
// darker line) and, against the shape's outline, any drawn not at all.
TEST(TrianglesSharingEdges, EachPixelIsDrawnOnce) {
    // Vertex 0 is the hub and vertices 1 to 7 the rim, so seven triangles meet in one point as
    // well as along their spokes.
    Mesh fan{{{12.3f, 9.7f, 0, 0}}, {}};
    for (int k = 0; k < 7; ++k) {
        const double angle = k * 2 * kPi / 7;
        fan.vertices.push_back({static_cast<float>(12.3 + 9.1 * std::cos(angle)),
                                static_cast<float>(9.7 + 8.4 * std::sin(angle)), 0, 0});
        // The modulo closes the ring: the last triangle is 0, 7, 1.
        fan.indices.insert(fan.indices.end(), {0, 1 + k, 1 + (k + 1) % 7});
    }
    const uint32_t background = 0xFF204060u;
    // A second draw gives a third colour, neither background nor once: red goes from 32 to 141 and
    // then to 196.
    const uint32_t once = referenceBlend(argb(128, 250, 200, 10), background, BlendMode::Alpha);
    for (const Mesh& mesh : {quad(2.5f, 3.5f, 18.5f, 15.5f), strip(2), strip(6),
                             turned(12, 10, 15, 11, 30), turned(12, 10, 16, 16, 45), fan}) {
        std::vector<uint32_t> canvas(static_cast<size_t>(kWidth) * kHeight, background);
        drawTriangles({canvas.data(), kWidth, kHeight, kWidth}, kWholeTarget, nullptr,
                      mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                      mesh.indices.data(), static_cast<int>(mesh.indices.size()),
                      Color4B{250, 200, 10, 128}, BlendMode::Alpha, Sampling::Nearest);
        int drawn = 0;
        for (uint32_t p : canvas) {
            EXPECT_TRUE(p == background || p == once) << std::hex << p;
            drawn += p == once;
        }
        // Its outline's area, give or take the pixels its rim cuts through.
        double area = 0;
        // Absolute areas, because the triangles of a strip alternate in sign. The sum equals the
        // outline's area only while the triangles of a mesh do not overlap, which any shape added
        // here must respect.
        for (size_t t = 0; t < mesh.indices.size(); t += 3) {
            const TexturedVertex& a = mesh.vertices[mesh.indices[t]];
            const TexturedVertex& b = mesh.vertices[mesh.indices[t + 1]];
            const TexturedVertex& d = mesh.vertices[mesh.indices[t + 2]];
            area += std::fabs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x)) / 2;
        }
        // The first quad has all four sides on pixel centres; the left and top ones count and the
        // right and bottom ones do not, giving 16 · 12 = 192 pixels for an area of 192. The
        // tolerance also absorbs the tips of the square turned by 45 degrees, which reach slightly
        // above and below the target.
        EXPECT_NEAR(drawn, area, area * 0.15);
    }
}

TEST(TrianglesTarget, BadTargetsAndArgumentsAreLeftAlone) {
    std::vector<uint32_t> pixels(64, kSentinel);
    const Image image = makeImage(Picture::Opaque);
    // Fills the whole 8 × 8 buffer if it is drawn at all.
    const Mesh mesh = quad(0, 0, 8, 8);
    const TexturedVertex* v = mesh.vertices.data();
    const int* i = mesh.indices.data();
    const PixelTarget good{pixels.data(), 8, 8, 8};
    struct Call {
        PixelTarget target;
        const TexturedVertex* vertices;
        int vertexCount;
        const int* indices;
        int indexCount;
    };
    // Each call spoils one thing and keeps the rest valid: null pixels, a stride shorter than the
    // width, an empty target, null arrays, or a negative or zero count. With zero vertices, every
    // index is out of range.
    for (const Call& call : {
             Call{PixelTarget{nullptr, 8, 8, 8}, v, 4, i, 6},
             Call{PixelTarget{pixels.data(), 8, 8, 4}, v, 4, i, 6},
             Call{PixelTarget{pixels.data(), 0, 8, 8}, v, 4, i, 6},
             Call{good, nullptr, 4, i, 6},
             Call{good, v, 4, nullptr, 6},
             Call{good, v, -4, i, 6},
             Call{good, v, 0, i, 6},
             Call{good, v, 4, i, -6},
         }) {
        // Run with and without an image, so both the sampled and the plain colour drawing meet
        // each bad argument.
        drawTriangles(call.target, kWholeTarget, &image, call.vertices, call.vertexCount,
                      call.indices, call.indexCount, kWhite, BlendMode::Alpha, Sampling::Bilinear);
        drawTriangles(call.target, kWholeTarget, nullptr, call.vertices, call.vertexCount,
                      call.indices, call.indexCount, kWhite, BlendMode::Alpha, Sampling::Nearest);
    }
    // Checked once after all the calls, so a failure here does not tell which call wrote.
    for (uint32_t p : pixels) EXPECT_EQ(p, kSentinel);
}

}  // namespace
