#include <gtest/gtest.h>

#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "game_pictures.h"

using milkatos::test::GamePictures;
using milkatos::test::Picture;
using milkatos::test::Shot;

namespace {

// Where the two renderers may disagree: llvmpipe and SDL's software rasteriser round triangle
// edges and blend a little differently (a few levels everywhere), and a picture scaled to a
// letterboxed hd frame samples its texels a little differently (an outline a pixel off). A pixel
// counts as different when red, green or blue is more than kChannelTolerance levels apart; at
// most kDifferentShare of the frame may be such a pixel (1 %; at 320 × 480 it is a few pixels,
// at 720 × 1280 about 0.3 %).
constexpr int kChannelTolerance = 24;
constexpr double kDifferentShare = 0.01;

struct Comparison {
    int different = 0;
    int largest = 0;
    double share = 0;
};

Comparison compare(const Picture& a, const Picture& b) {
    Comparison c;
    const size_t pixels = static_cast<size_t>(a.width) * a.height;
    for (size_t i = 0; i < pixels; ++i) {
        const int d = a.difference(b, i);
        c.largest = std::max(c.largest, d);
        c.different += d > kChannelTolerance;
    }
    c.share = pixels ? static_cast<double>(c.different) / pixels : 1;
    return c;
}

class EachScreen : public GamePictures, public testing::WithParamInterface<Shot> {};

TEST_P(EachScreen, MatchesTheSoftwarePictureWithOneDrawCallPerTextureRun) {
    const Shot shot = GetParam();
    const Picture software = softwarePicture(shot);
    ASSERT_FALSE(software.rgba.empty());

    ASSERT_TRUE(startGles2(shot.width, shot.height));
    open(shot, *gles2);
    const Picture picture = drawWithGles2(*gles2);
    ASSERT_EQ(picture.width, software.width);
    ASSERT_EQ(picture.height, software.height);

    const Comparison c = compare(picture, software);
    EXPECT_LE(c.share, kDifferentShare)
        << c.different << " pixels differ by more than " << kChannelTolerance
        << " levels (largest difference " << c.largest << ")";
    EXPECT_EQ(picture.magentaPixels(), 0);
    EXPECT_GT(picture.drawCalls, 0);
    EXPECT_EQ(picture.drawCalls, picture.textureRuns);
    EXPECT_EQ(software.drawCalls, picture.drawCalls);
}

INSTANTIATE_TEST_SUITE_P(Gles2, EachScreen,
                         testing::Values(Shot{"title", 0}, Shot{"stage_select", -1},
                                         Shot{"stage1", 1}, Shot{"stage8", 8}, Shot{"stage20", 20},
                                         Shot{"stage40", 40},
                                         Shot{"title_letterboxed_hd", 0, 720, 1280}),
                         [](const testing::TestParamInfo<Shot>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
