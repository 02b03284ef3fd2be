/*
 * Builds small images from literal texels and checks the summary an Image keeps about them:
 * whether it is opaque, and for each row the span of columns that is not clear. Drawing can use
 * these facts to skip clear margins and blending, so a wrong one would show as wrong pixels. Sizes
 * that do not fit the number of texels must give an empty image.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/software/quad_blit.h"

using namespace engine::software;

namespace {

struct ImageCase {
    std::string name;
    int width;
    int height;
    std::vector<uint32_t> pixels;
    bool opaque;
    // per row; empty for an image that came out empty
    std::vector<ColumnSpan> visible;
};

// The top byte is alpha. These four sit at its limits: 255, 1, 254 and 0, so being off by one in a
// test for solid or clear shows up.
constexpr uint32_t kSolid = 0xFF336699;
constexpr uint32_t kFaint = 0x01336699;
constexpr uint32_t kAlmost = 0xFE336699;
// White under zero alpha: a texel counts as clear by its alpha, whatever its colour.
constexpr uint32_t kClear = 0x00FFFFFF;

class ImageSummary : public testing::TestWithParam<ImageCase> {};

TEST_P(ImageSummary, OpacityAndClearMarginsPerRow) {
    const ImageCase& c = GetParam();
    const Image image(c.width, c.height, c.pixels);
    EXPECT_EQ(image.opaque(), c.opaque);
    // An empty list expects a 0 × 0 image without texels, as for 2 × 2 with three pixels given.
    if (c.visible.empty()) {
        EXPECT_EQ(image.width(), 0);
        EXPECT_EQ(image.height(), 0);
        EXPECT_TRUE(image.pixels().empty());
        return;
    }
    ASSERT_EQ(image.height(), static_cast<int>(c.visible.size()));
    for (int y = 0; y < image.height(); ++y) {
        // Both ends are inclusive, so a single visible texel in column 1 is {1, 1} and a wholly
        // clear row is {0, -1}, where a loop from first to last runs zero times.
        EXPECT_EQ(image.visibleColumns(y).first, c.visible[y].first) << "row " << y;
        EXPECT_EQ(image.visibleColumns(y).last, c.visible[y].last) << "row " << y;
        // Expected only where each texel in the span has an alpha from 1 to 254; a solid or clear
        // texel inside the span rules it out.
        EXPECT_EQ(image.visibleColumns(y).translucent, c.visible[y].translucent) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageSummary,
    testing::Values(
        ImageCase{"AllSolid",
                  3,
                  2,
                  {kSolid, kSolid, kSolid, kSolid, kSolid, kSolid},
                  true,
                  {{0, 2}, {0, 2}}},
        ImageCase{"OneTexelShortOfSolid", 3, 1, {kSolid, kAlmost, kSolid}, false, {{0, 2}}},
        ImageCase{"Margins",
                  4,
                  3,
                  {kClear, kFaint, kClear, kClear, kClear, kClear, kClear, kClear, kSolid, kClear,
                   kClear, kAlmost},
                  false,
                  {{1, 1, true}, {0, -1}, {0, 3}}},
        ImageCase{"TranslucentBetweenMargins",
                  4,
                  1,
                  {kClear, kFaint, kAlmost, kClear},
                  false,
                  {{1, 2, true}}},
        ImageCase{"ClearInTheMiddleOnly", 3, 1, {kFaint, kClear, kFaint}, false, {{0, 2}}},
        ImageCase{"TooFewPixels", 2, 2, {kSolid, kSolid, kSolid}, false, {}},
        ImageCase{"TooManyPixels", 1, 1, {kSolid, kSolid}, false, {}},
        ImageCase{"NoSize", 0, 0, {}, false, {}},
        ImageCase{"NegativeSize", -1, -1, {kSolid}, false, {}}),
    [](const testing::TestParamInfo<ImageCase>& info) { return info.param.name; });

}  // namespace
