/*
 * Draws the same picture two ways, as two filtered triangles and as a resampled copy blitted one
 * texel to a pixel, and requires identical pixels. Each case runs once per row kernel, onto
 * separate sentinel canvases that are then compared pixel by pixel. The chosen kernel is state
 * shared outside the tests, so the fixture saves it and puts it back. The remaining tests cover
 * empty results and the sizes at which a picture hands out copies.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/software/picture.h"
#include "engine/render/software/quad_blit.h"
#include "engine/render/software/row_kernels.h"
#include "engine/render/software/triangles.h"
#include "sentinel_canvas.h"

using namespace engine;
using namespace engine::software;

namespace {

using milkatos::test::kHalf;
using milkatos::test::kTint;
using milkatos::test::kWhite;

constexpr int kWidth = 40;
constexpr int kHeight = 36;
using Canvas = milkatos::test::SentinelCanvas<kWidth, kHeight>;
// The clip starts before the canvas and ends beyond its 40 by 36 pixels, so it cuts nothing off
// the pictures, which are at most 32 wide and 29 high.
const ClipRect kWholeTarget{-5, -5, 100, 100};

struct Case {
    std::string name;
    int imageWidth, imageHeight;  // texels
    int width, height;            // the size it is shown at, in pixels
    Sampling sampling = Sampling::Bilinear;
    Color4B color = kWhite;
    BlendMode blend = BlendMode::Alpha;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ResampledPictures : public testing::TestWithParam<std::tuple<Case, RowKernel>> {
  protected:
    void SetUp() override {
        // Saved before the switch, because TearDown runs even when the test is skipped and must
        // put back the kernel that was current.
        before_ = rowKernel();
        if (!useRowKernel(std::get<1>(GetParam()))) GTEST_SKIP() << "kernel not available here";
    }
    void TearDown() override { useRowKernel(before_); }

  private:
    RowKernel before_ = RowKernel::Plain;
};

// The picture stretched over width × height pixels from the origin as two triangles, and its
// copy resampled to that size blitted one texel to a pixel, give the same pixels, and neither
// touches a sentinel.
TEST_P(ResampledPictures, BlitOneToOneAsTheTrianglesFilterThem) {
    const Case& c = std::get<0>(GetParam());
    const Image image = milkatos::test::assortedImage(c.imageWidth, c.imageHeight);
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    const TexturedVertex corners[4] = {{0, 0, 0, 0}, {w, 0, 1, 0}, {0, h, 0, 1}, {w, h, 1, 1}};
    // The triangles share the diagonal from (w, 0) to (0, h), so a gap along it, or with
    // translucent colours a pixel blended twice, would show as a difference.
    const int triangles[6] = {0, 1, 2, 1, 3, 2};
    std::vector<uint32_t> filtered = Canvas::make();
    drawTriangles(Canvas::targetOf(filtered), kWholeTarget, &image, corners, 4, triangles, 6,
                  c.color, c.blend, c.sampling);

    // Only the sampling is used up here; tint and blend mode go to the quad below, so they are
    // applied once.
    const Image copy = resampled(image, c.width, c.height, c.sampling);
    ASSERT_EQ(copy.width(), c.width);
    ASSERT_EQ(copy.height(), c.height);
    BlitQuad quad;
    quad.x1 = w, quad.y1 = h, quad.color = c.color, quad.blend = c.blend;
    std::vector<uint32_t> copied = Canvas::make();
    drawQuad(Canvas::targetOf(copied), kWholeTarget, copy, quad);

    for (size_t i = 0; i < copied.size(); ++i)
        ASSERT_EQ(copied[i], filtered[i]) << Canvas::place(i);
    // A fresh canvas tells which pixels begin as sentinels. Both results are already known to be
    // equal, so checking one covers the other.
    const std::vector<uint32_t> untouched = Canvas::make();
    for (size_t i = 0; i < copied.size(); ++i) {
        if (untouched[i] == Canvas::kSentinel) {
            ASSERT_EQ(copied[i], Canvas::kSentinel) << Canvas::place(i);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ResampledPictures,
    testing::Combine(
        testing::Values(Case{"up_by_an_eighth", 16, 16, 18, 18},  // 720 × 1080 with the hd art
                        Case{"doubled", 12, 10, 24, 20},          // 1280 × 1920 with the hd art
                        Case{"quadrupled", 8, 6, 32, 24},         // 1280 × 1920 with the sd art
                        Case{"up_by_a_third_across_only", 24, 20, 32, 20},
                        Case{"down_to_five_eighths", 40, 32, 25, 20},
                        Case{"halved", 40, 36, 20, 18}, Case{"odd_sizes", 7, 5, 31, 29},
                        Case{"tinted", 16, 16, 18, 18, Sampling::Bilinear, kTint},
                        Case{"half_transparent_added", 12, 10, 24, 20, Sampling::Bilinear, kHalf,
                             BlendMode::Additive},
                        Case{"nearest", 8, 6, 20, 15, Sampling::Nearest}),
        testing::ValuesIn(kRowKernels)),
    [](const testing::TestParamInfo<std::tuple<Case, RowKernel>>& info) {
        // A case name alone would repeat for each kernel, and googletest needs a distinct name per
        // combination.
        return std::get<0>(info.param).name + "_" + rowKernelName(std::get<1>(info.param));
    });

TEST(ResampledPictures, OfNothingOrToNothingAreEmpty) {
    EXPECT_EQ(resampled(Image(), 10, 10, Sampling::Bilinear).width(), 0);
    EXPECT_EQ(resampled(milkatos::test::assortedImage(4, 4), 0, 10, Sampling::Bilinear).width(), 0);
    EXPECT_EQ(resampled(milkatos::test::assortedImage(4, 4), 10, -1, Sampling::Bilinear).width(),
              0);
}

// The copy follows the size asked for, back and forth, and is the picture itself at its own size.
TEST(PictureCopies, FollowTheSizeTheFrameShowsThemAt) {
    Picture picture(milkatos::test::assortedImage(16, 16), Sampling::Bilinear);
    EXPECT_EQ(picture.scaledTo(16, 16), &picture.image());
    const std::vector<uint32_t> at18 =
        resampled(picture.image(), 18, 18, Sampling::Bilinear).pixels();
    // Coming back to 18 after 32 catches a copy kept without regard to the size asked for.
    for (int size : {18, 32, 18}) {
        const Image* copy = picture.scaledTo(size, size);
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(copy->width(), size);
        ASSERT_EQ(copy->height(), size);
        if (size == 18) {
            EXPECT_EQ(copy->pixels(), at18);
        }
    }
    // A size without pixels and one past the limit both give null, so callers must check the
    // pointer.
    EXPECT_EQ(picture.scaledTo(0, 18), nullptr);
    EXPECT_EQ(picture.scaledTo(static_cast<int>(Picture::kLargestCopy) + 1, 1), nullptr);
}

}  // namespace
