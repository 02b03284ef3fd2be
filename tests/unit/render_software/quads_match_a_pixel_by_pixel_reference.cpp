/*
 * Draws quads and single rows under every available row kernel and compares the result with a slow
 * reference that works out one pixel at a time. Both sides start from identical target pixels, so
 * a difference can only come from the drawing. A table of cases covers geometry, clipping, tints
 * and blends through drawQuad and fillQuad, while later fixtures go through all alphas and awkward
 * row lengths. The kernel in use is shared state: a fixture switches it before each test and
 * restores it afterwards, which the last test relies on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/software/blend_row.h"
#include "engine/render/software/quad_blit.h"
#include "engine/render/software/row_kernels.h"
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

constexpr int kWidth = 17;
constexpr int kHeight = 13;
using Canvas = milkatos::test::SentinelCanvas<kWidth, kHeight>;
constexpr int kPad = Canvas::kPad;
constexpr int kStride = Canvas::kStride;
constexpr uint32_t kSentinel = Canvas::kSentinel;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Covers x 1 to 14 and y 2 to 11, strictly inside the 17 by 13 target, so a drawing that ignores
// any side of the clip changes pixels the reference leaves alone.
const ClipRect kClip{1, 2, 14, 10};
// Reaches past the target on all four sides, which leaves the target's own bounds as the only
// limit on a drawing.
const ClipRect kWholeTarget{-5, -5, 100, 100};

enum class Alphas { Opaque, Partial, Translucent, Clear };

// 9 × 4 texels of assorted colours. Partial mixes clear, solid and in-between alpha, with clear
// margins of different widths, one row wholly clear and one row without margins. Translucent
// has the same margins with nothing clear or solid between them.
Image makeImage(Alphas alphas, int width = 9, int height = 4) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t a = 255;
            if (alphas == Alphas::Clear) a = 0;
            // At nine texels wide, row 1 is clear at x 0 and 8, row 2 is clear throughout, and
            // rows 0 and 3 have no margin.
            const int margin = y == 3 ? 0 : y;
            const bool clear = y == 2 || x < margin || x >= width - margin;
            if (alphas == Alphas::Partial) {
                a = clear ? 0 : (x + y) % 3 == 0 ? 255 : hash(x, y, 7) & 0xFF;
            }
            // The remainder is 0 to 253, so adding 1 keeps alpha within 1 to 254 and can never
            // give a clear or solid texel.
            if (alphas == Alphas::Translucent) a = clear ? 0 : 1 + hash(x, y, 7) % 254;
            // Clear texels keep their assorted colour, so a kernel that lets colour through at
            // alpha 0 is caught.
            pixels.push_back((a << 24) | (hash(x, y, 1) & 0xFFFFFF));
        }
    }
    return Image(width, height, pixels);
}

// The entries of cases() fill these fields by position, so reordering them changes what the
// entries mean. With fill set, the image is still built but neither side reads its texels.
struct Case {
    std::string name;
    Alphas alphas = Alphas::Opaque;
    BlitQuad quad;
    ClipRect clip = kClip;
    bool fill = false;
    bool emptyImage = false;
};

// A failing case names itself rather than printing its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

BlitQuad quad(float x0, float y0, float x1, float y1, Color4B color = {},
              BlendMode blend = BlendMode::Alpha) {
    BlitQuad q;
    q.x0 = x0;
    q.y0 = y0;
    q.x1 = x1;
    q.y1 = y1;
    q.color = color;
    q.blend = blend;
    return q;
}

// Works on a copy, so it can wrap quad() inside the case table. A start greater than its end
// mirrors that axis.
BlitQuad mapped(BlitQuad q, float u0, float v0, float u1, float v1) {
    q.u0 = u0;
    q.v0 = v0;
    q.u1 = u1;
    q.v1 = v1;
    return q;
}

// --- The reference: every target pixel on its own, with real divisions. -------------------

uint32_t ch(uint32_t p, int shift) {
    return (p >> shift) & 0xFF;
}

// Adding 127 before dividing rounds to the nearest value: 200 scaled by 90 is 18000 / 255 = 70.6,
// and (18000 + 127) / 255 gives 71.
uint32_t scale(uint32_t x, uint32_t c) {
    return (x * c + 127) / 255;
}

// Maps a pixel centre linearly from the quad's edges to the texture span, then to the texel it
// falls in. For a quad from 0.5 to 23 over nine texels, pixel 6 has its centre at 6.5, so t is 6 /
// 22.5 and t * 9 = 2.4 selects texel 2.
int referenceTexel(double centre, float p0, float p1, float t0, float t1, int size) {
    const double t =
        t0 + (static_cast<double>(t1) - t0) * ((centre - p0) / (static_cast<double>(p1) - p0));
    const double texel = std::floor(t * size);
    // Clamped while still a double, because converting a value outside the range of int is
    // undefined. With nine texels, t = 1.4 gives 12, which becomes 8.
    if (texel < 0) return 0;
    if (texel > size - 1) return size - 1;
    return static_cast<int>(texel);
}

// Tinting rounds every channel to a whole byte before any blending, so a kernel must round at this
// point too to match. The tint's alpha scales the texel's alpha.
uint32_t referenceTint(uint32_t t, Color4B c) {
    return argb(scale(ch(t, 24), c.a), scale(ch(t, 16), c.r), scale(ch(t, 8), c.g),
                scale(ch(t, 0), c.b));
}

// Source colours are not premultiplied, so alpha is applied here. Alpha blending rounds the sum
// once rather than each product: 200 at alpha 128 over 100 is (25600 + 12700 + 127) / 255 = 150.
uint32_t referenceBlend(uint32_t src, uint32_t dst, BlendMode blend) {
    const uint32_t a = ch(src, 24);
    uint32_t out[4];
    for (int i = 0; i < 3; ++i) {
        // Gives shifts 16, 8 and 0, so out holds red, green and blue in the order argb() takes
        // them.
        const int shift = 16 - 8 * i;
        const uint32_t s = ch(src, shift);
        const uint32_t d = ch(dst, shift);
        if (blend == BlendMode::Alpha) {
            out[i] = (s * a + d * (255 - a) + 127) / 255;
        } else {
            // The sum needs the cap to stay in its byte: 200 at alpha 128 adds 100, and over 200
            // that makes 300, stored as 255.
            out[i] = std::min<uint32_t>(255, d + scale(s, a));
        }
    }
    const uint32_t da = ch(dst, 24);
    // Alpha blending accumulates coverage: 128 over 100 gives 128 + 50 = 178, and the sum cannot
    // pass 255. Additive blending leaves the target's alpha as it was.
    const uint32_t outA = blend == BlendMode::Alpha ? a + (da * (255 - a) + 127) / 255 : da;
    return argb(outA, out[0], out[1], out[2]);
}

// Tested up front because a NaN texture coordinate does not affect coverage. It would pass both
// clamps in referenceTexel, as comparisons with NaN are false, and reach the conversion to int.
bool anyNaN(const BlitQuad& q) {
    for (float f : {q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1}) {
        if (std::isnan(f)) return true;
    }
    return false;
}

// Visits the whole target for each case and decides clipping and coverage per pixel, so it shares
// no span or edge arithmetic with the blitter. An empty image draws nothing unless the case is a
// fill.
void referenceDraw(std::vector<uint32_t>& canvas, const Case& c, const Image& image) {
    const BlitQuad& q = c.quad;
    if (anyNaN(q) || (!c.fill && image.width() == 0)) return;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool clipped = x < c.clip.x || x >= c.clip.x + c.clip.w || y < c.clip.y ||
                                 y >= c.clip.y + c.clip.h;
            const double cx = x + 0.5;
            const double cy = y + 0.5;
            // A pixel belongs to the quad when its centre is on or after the first edge and before
            // the second, so touching quads never share one. From 1.5 to 10.5 that is pixels 1 to
            // 9. Reversed or equal edges cover nothing.
            const bool covered = cx >= q.x0 && cx < q.x1 && cy >= q.y0 && cy < q.y1;
            if (clipped || !covered) continue;
            uint32_t src = argb(q.color.a, q.color.r, q.color.g, q.color.b);
            if (!c.fill) {
                const int tx = referenceTexel(cx, q.x0, q.x1, q.u0, q.u1, image.width());
                const int ty = referenceTexel(cy, q.y0, q.y1, q.v0, q.v1, image.height());
                src = referenceTint(image.pixels()[ty * image.width() + tx], q.color);
            }
            // Steps over the sentinel row above and the padding on the left: with a stride of 23,
            // target pixel (0, 0) is canvas index 26.
            uint32_t& dst = canvas[(y + 1) * kStride + kPad + x];
            dst = referenceBlend(src, dst, q.blend);
        }
    }
}

std::vector<uint32_t> makeCanvas() {
    return Canvas::make();
}

// The image is 9 by 4, so a quad from (2, 3) to (11, 7) shows it one texel to a pixel. Several
// cases expect an untouched canvas: the quad from 4.6 to 5.4, for instance, lies between the
// centres 4.5 and 5.5. Names become part of the test names, so they must be unique and use only
// letters, digits and underscores.
std::vector<Case> cases() {
    const BlendMode add = BlendMode::Additive;
    return {
        {"OneToOneOpaque", Alphas::Opaque, quad(2, 3, 11, 7)},
        {"OneToOnePartial", Alphas::Partial, quad(2, 3, 11, 7)},
        {"OneToOneClear", Alphas::Clear, quad(2, 3, 11, 7)},
        {"OneToOneTranslucent", Alphas::Translucent, quad(2, 3, 11, 7)},
        {"ScaledTranslucentTinted", Alphas::Translucent, quad(-3, -2, 20, 15, kTintedHalf)},
        {"ScaledUpOpaque", Alphas::Opaque, quad(0.5f, 1, 23, 11)},
        {"ScaledUpPartial", Alphas::Partial, quad(0.5f, 1, 23, 11)},
        {"ScaledUpPartialWide", Alphas::Partial, quad(1, 2, 16, 12), kWholeTarget},
        {"ScaledDownOpaque", Alphas::Opaque, quad(3, 4, 7, 6)},
        {"ScaledDownPartial", Alphas::Partial, quad(3, 4, 8, 6)},
        {"MirroredXOpaque", Alphas::Opaque, mapped(quad(2, 3, 11, 7), 1, 0, 0, 1)},
        {"MirroredXPartial", Alphas::Partial, mapped(quad(2, 3, 11, 7), 1, 0, 0, 1)},
        {"MirroredYPartial", Alphas::Partial, mapped(quad(2, 3, 11, 7), 0, 1, 1, 0)},
        {"MirroredBothScaled", Alphas::Partial, mapped(quad(1, 2, 16, 12), 1, 1, 0, 0)},
        {"FractionalEdges", Alphas::Partial, quad(1.3f, 2.5f, 10.7f, 6.49f)},
        {"FractionalEdgesOpaque", Alphas::Opaque, quad(1.5f, 2.51f, 10.5f, 6.5f)},
        {"PartOfTheImage", Alphas::Partial, mapped(quad(2, 3, 12, 11), 0.25f, 0.25f, 0.75f, 1)},
        {"CoordinatesBeyondTheImageClamp", Alphas::Partial,
         mapped(quad(2, 3, 14, 11), -0.5f, -0.25f, 1.5f, 1.25f)},
        {"PartlyOutsideClipAndTarget", Alphas::Partial, quad(-3, -2, 20, 15)},
        {"PartlyOutsideTargetOpaque", Alphas::Opaque, quad(-4, -3, 21, 16), kWholeTarget},
        {"HugeQuad", Alphas::Partial, quad(-1e9f, -1e9f, 1e9f, 1e9f), kWholeTarget},
        {"OutsideTheClip", Alphas::Opaque, quad(15.6f, 3, 17, 7)},
        {"OutsideTheTarget", Alphas::Opaque, quad(30, 3, 40, 7), kWholeTarget},
        {"AboveTheTarget", Alphas::Opaque, quad(2, -9, 11, -0.6f), kWholeTarget},
        {"EmptyClip", Alphas::Opaque, quad(2, 3, 11, 7), ClipRect{4, 4, 0, 5}},
        {"TintOpaque", Alphas::Opaque, quad(2, 3, 11, 7, kTint)},
        {"TintPartialScaled", Alphas::Partial, quad(0.5f, 1, 23, 11, kTint)},
        {"HalfAlphaOpaque", Alphas::Opaque, quad(2, 3, 11, 7, kHalf)},
        {"HalfAlphaPartialMirrored", Alphas::Partial, mapped(quad(2, 3, 11, 7, kHalf), 1, 0, 0, 1)},
        {"TintedHalfPartial", Alphas::Partial, quad(1, 2, 16, 12, kTintedHalf)},
        {"AdditiveOpaque", Alphas::Opaque, quad(2, 3, 11, 7, kWhite, add)},
        {"AdditivePartial", Alphas::Partial, quad(2, 3, 11, 7, kWhite, add)},
        {"AdditiveScaledTinted", Alphas::Partial, quad(-3, -2, 20, 15, kTintedHalf, add)},
        {"AdditiveClear", Alphas::Clear, quad(2, 3, 11, 7, kWhite, add)},
        {"AdditiveTranslucent", Alphas::Translucent, quad(1, 2, 16, 12, kWhite, add)},
        {"EmptyWidth", Alphas::Opaque, quad(4, 3, 4, 7)},
        {"Reversed", Alphas::Opaque, quad(11, 7, 2, 3)},
        {"WithinOnePixelCentre", Alphas::Opaque, quad(4.6f, 3, 5.4f, 7)},
        {"NaNPosition", Alphas::Opaque, quad(kNaN, 3, 11, 7)},
        {"NaNTexture", Alphas::Opaque, mapped(quad(2, 3, 11, 7), kNaN, 0, 1, 1)},
        {"ClearColour", Alphas::Opaque, quad(2, 3, 11, 7, Color4B{255, 255, 255, 0})},
        {"EmptyImage", Alphas::Opaque, quad(2, 3, 11, 7), kClip, false, true},
        {"FillSolid", Alphas::Opaque, quad(1.3f, 2.5f, 10.7f, 6.49f, kTint), kClip, true},
        {"FillHalf", Alphas::Opaque, quad(-3, -2, 20, 15, kTintedHalf), kClip, true},
        {"FillAdditive", Alphas::Opaque, quad(2, 3, 14, 11, kTintedHalf, add), kClip, true},
        {"FillAdditiveSolid", Alphas::Opaque, quad(2, 3, 14, 11, kTint, add), kWholeTarget, true},
        {"FillClearColour", Alphas::Opaque, quad(2, 3, 11, 7, Color4B{9, 9, 9, 0}), kClip, true},
        {"FillReversed", Alphas::Opaque, quad(11, 3, 2, 7, kTint), kClip, true},
    };
}

// The two overloads let UnderEachKernel find the kernel whether it is the whole test parameter or
// the second half of a pair.
RowKernel kernelOf(RowKernel kernel) {
    return kernel;
}

template <typename T>
RowKernel kernelOf(const std::tuple<T, RowKernel>& param) {
    return std::get<1>(param);
}

// Every kernel must give the reference's pixels: each test runs under each kernel the build and
// the processor have, then puts back the one chosen at start.
template <typename Param>
class UnderEachKernel : public testing::TestWithParam<Param> {
  protected:
    void SetUp() override {
        const RowKernel kernel = kernelOf(this->GetParam());
        // Skipping in SetUp keeps the test body from running under some other kernel and passing
        // in this one's name.
        if (!useRowKernel(kernel)) GTEST_SKIP() << rowKernelName(kernel) << " is not available";
    }
    void TearDown() override { useRowKernel(chosen_); }

  private:
    // Read while the fixture is constructed, before SetUp switches kernels. Read any later, it
    // would hold the test's own kernel, and TearDown would leave that in place for the tests that
    // follow.
    RowKernel chosen_ = rowKernel();
};

std::string kernelName(const testing::TestParamInfo<RowKernel>& info) {
    return rowKernelName(info.param);
}

class QuadAgainstReference : public UnderEachKernel<std::tuple<Case, RowKernel>> {};

TEST_P(QuadAgainstReference, EveryPixelMatchesAndNothingOutsideTheTargetChanges) {
    const Case& c = std::get<0>(GetParam());
    const Image image = c.emptyImage ? Image() : makeImage(c.alphas);
    std::vector<uint32_t> expected = makeCanvas();
    referenceDraw(expected, c, image);

    // make() gives the same pixels on every call, so this canvas starts equal to the one the
    // reference drew on.
    std::vector<uint32_t> actual = makeCanvas();
    const PixelTarget target = Canvas::targetOf(actual);
    if (c.fill) {
        fillQuad(target, c.clip, c.quad);
    } else {
        drawQuad(target, c.clip, image, c.quad);
    }

    // Walks the sentinel rows and columns too, 15 rows of 23, so a write just outside the target
    // fails like a wrong pixel inside it. EXPECT lets one run list all the wrong pixels.
    for (int row = 0; row < kHeight + 2; ++row) {
        for (int column = 0; column < kStride; ++column) {
            const size_t i = static_cast<size_t>(row) * kStride + column;
            EXPECT_EQ(actual[i], expected[i]) << Canvas::place(i) << std::hex << ": 0x" << actual[i]
                                              << " instead of 0x" << expected[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuadAgainstReference,
                         testing::Combine(testing::ValuesIn(cases()),
                                          testing::ValuesIn(kRowKernels)),
                         [](const testing::TestParamInfo<std::tuple<Case, RowKernel>>& info) {
                             return std::get<0>(info.param).name + "_" +
                                    rowKernelName(std::get<1>(info.param));
                         });

TEST(QuadTarget, ANullOrNarrowTargetIsLeftAlone) {
    std::vector<uint32_t> pixels(64, kSentinel);
    const Image image = makeImage(Alphas::Opaque);
    const BlitQuad q = quad(0, 0, 8, 8);
    // In turn: no pixels, a stride of 4 shorter than the width of 8, and a width of 0. The buffer
    // holds a full 8 by 8, so pixels drawn into either of the last two would show up as lost
    // sentinels.
    for (const PixelTarget& target :
         {PixelTarget{nullptr, 8, 8, 8}, PixelTarget{pixels.data(), 8, 8, 4},
          PixelTarget{pixels.data(), 0, 8, 8}}) {
        drawQuad(target, kWholeTarget, image, q);
        fillQuad(target, kWholeTarget, q);
    }
    for (uint32_t p : pixels) EXPECT_EQ(p, kSentinel);
}

// Every alpha, over assorted colours, in rows long enough for the wide groups and a
// remainder; the odd rows hold no clear or solid texel at all.
class QuadBlending : public UnderEachKernel<RowKernel> {};

TEST_P(QuadBlending, EveryAlphaMatchesTheReferenceForEachTintAndBlend) {
    // One more than 256 would already show every alpha in a row; 259 also leaves three pixels
    // after the last group of eight.
    constexpr int kLong = 259;
    constexpr int kRows = 32;
    std::vector<uint32_t> texels;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kLong; ++x) {
            // 7 shares no factor with 256 or 254, so stepping by it reaches every value: each even
            // row holds all alphas from 0 to 255, each odd row all from 1 to 254.
            const uint32_t a = y % 2 == 0 ? (x * 7 + y * 31) % 256 : 1 + (x * 7 + y * 31) % 254;
            texels.push_back((a << 24) | (hash(x, y, 5) & 0xFFFFFF));
        }
    }
    const Image image(kLong, kRows, texels);
    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive}) {
        for (const Color4B tint : {kWhite, kTint, kHalf, kTintedHalf}) {
            std::vector<uint32_t> pixels;
            for (int i = 0; i < kLong * kRows; ++i) pixels.push_back(hash(i, 0, 9));
            std::vector<uint32_t> expected = pixels;
            for (size_t i = 0; i < expected.size(); ++i) {
                // Texel i can be paired with pixel i directly because the quad below is exactly as
                // large as the image, and the target has no padding between rows.
                expected[i] = referenceBlend(referenceTint(texels[i], tint), expected[i], blend);
            }
            drawQuad(PixelTarget{pixels.data(), kLong, kRows, kLong}, ClipRect{0, 0, kLong, kRows},
                     image, quad(0, 0, kLong, kRows, tint, blend));
            for (size_t i = 0; i < expected.size(); ++i) {
                // Stops at the first mismatch, since a broken kernel could otherwise report
                // thousands of the 8288 pixels.
                ASSERT_EQ(pixels[i], expected[i])
                    << "pixel " << i % kLong << ", " << i / kLong << " tint alpha " << int(tint.a)
                    << " blend " << int(blend);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, QuadBlending, testing::ValuesIn(kRowKernels), kernelName);

// Rows of every length a kernel splits differently: wholly in wide groups, with a group of
// four left, with single pixels left, or too short for any group, starting on and off a group
// boundary. Runs of eight clear, eight solid and four of each let the skips be taken and missed.
class RowLengths : public UnderEachKernel<RowKernel> {
  protected:
    static constexpr int kLengths[] = {1, 3, 4, 7, 8, 9, 12, 15, 17, 259};
    // The longest length plus the largest start offset used below, so reading from start never
    // runs past the source row. A longer length or a later start needs this raised with it.
    static constexpr int kLongest = 259 + 3;
    // After the row, pixels that must stay as they were.
    static constexpr int kAfter = 9;

    static std::vector<uint32_t> texels(Texels kind) {
        std::vector<uint32_t> row;
        for (int x = 0; x < kLongest; ++x) {
            uint32_t a = 1 + (x * 37 + 11) % 254;
            if (kind == Texels::Any) {
                const int run = x / 8 % 4;
                // Repeats every 32 texels: 0 to 7 clear, 8 to 15 solid, 16 to 23 varied, 24 to 27
                // clear and 28 to 31 solid. Starting at 3, the first eight texels are five clear
                // and three solid, so a skip for uniform groups must not be taken.
                a = run == 0 ? 0 : run == 1 ? 255 : run == 2 ? (x * 37) % 256 : x % 8 < 4 ? 0 : 255;
            }
            row.push_back((a << 24) | (hash(x, 0, 11) & 0xFFFFFF));
        }
        return row;
    }
    static std::vector<uint32_t> targetRow() {
        std::vector<uint32_t> row;
        for (int x = 0; x < kLongest + kAfter; ++x) row.push_back(hash(x, 1, 13));
        return row;
    }
};

TEST_P(RowLengths, BlendedRowsMatchTheReferenceAndStopAtTheirEnd) {
    for (const Texels kind : {Texels::Any, Texels::Translucent}) {
        const std::vector<uint32_t> src = texels(kind);
        for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive}) {
            for (const Color4B tint : {kWhite, kTint, kTintedHalf}) {
                for (const int start : {0, 3}) {
                    for (const int length : kLengths) {
                        // Blending changes the row in place, so each combination needs a fresh
                        // one.
                        std::vector<uint32_t> pixels = targetRow();
                        std::vector<uint32_t> expected = pixels;
                        for (int x = 0; x < length; ++x) {
                            expected[x] = referenceBlend(referenceTint(src[start + x], tint),
                                                         expected[x], blend);
                        }
                        // The kind passed here must describe the texels truthfully, which is why
                        // src was built from the same value: Translucent rows hold no clear or
                        // solid alpha.
                        blendRow(pixels.data(), src.data() + start, length, tint, blend, kind);
                        // Compares the whole vectors, so a pixel changed beyond length fails as
                        // well.
                        ASSERT_EQ(pixels, expected)
                            << "length " << length << " from " << start << " tint alpha "
                            << int(tint.a) << " blend " << int(blend) << " translucent "
                            << (kind == Texels::Translucent);
                    }
                }
            }
        }
    }
}

TEST_P(RowLengths, FilledRowsMatchTheReferenceAndStopAtTheirEnd) {
    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive}) {
        // Covers a solid, a translucent and a clear colour. At alpha 0 the reference returns the
        // target pixel unchanged in both blends, so those rows must come back as they were.
        for (const Color4B color : {kTint, kTintedHalf, Color4B{9, 9, 9, 0}}) {
            const uint32_t colour = argb(color.a, color.r, color.g, color.b);
            for (const int length : kLengths) {
                std::vector<uint32_t> pixels = targetRow();
                std::vector<uint32_t> expected = pixels;
                for (int x = 0; x < length; ++x) {
                    // A fill is expected to equal blending a row of one constant source colour,
                    // with no tint step.
                    expected[x] = referenceBlend(colour, expected[x], blend);
                }
                fillRow(pixels.data(), length, color, blend);
                ASSERT_EQ(pixels, expected) << "length " << length << " colour alpha "
                                            << int(color.a) << " blend " << int(blend);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, RowLengths, testing::ValuesIn(kRowKernels), kernelName);

// A processor with AVX2 must get it without being asked, or the frame quietly costs more.
TEST(RowKernels, TheWidestAvailableIsChosen) {
    // Ends on the last available entry, which is the widest only as long as kRowKernels lists the
    // kernels from narrowest to widest.
    RowKernel widest = RowKernel::Plain;
    for (const RowKernel kernel : kRowKernels) {
        if (rowKernelAvailable(kernel)) widest = kernel;
    }
    EXPECT_EQ(rowKernel(), widest);
    EXPECT_TRUE(rowKernelAvailable(RowKernel::Plain));
}

}  // namespace
