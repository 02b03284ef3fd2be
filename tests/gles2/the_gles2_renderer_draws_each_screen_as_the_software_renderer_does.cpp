#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "game_pictures.h"

using milkatos::test::GamePictures;
using milkatos::test::Picture;
using milkatos::test::Shot;

namespace {

// Where the two renderers may disagree: llvmpipe and SDL's software rasteriser round triangle
// edges and blend a little differently (a few levels everywhere), and where the art is scaled
// (the letterboxed hd frame) their linear filters place their samples a little differently, so an
// outline lands a pixel off. A pixel of one picture counts as different when no pixel of the
// other within one pixel of it (its own place or one of the eight around it) is within
// kChannelTolerance levels in each of red, green and blue; at most kDifferentShare of the frame
// may be such a pixel.
constexpr int kChannelTolerance = 24;
constexpr double kDifferentShare = 0.005;

struct Comparison {
    int different = 0;      // as above
    int differentHere = 0;  // more than the tolerance apart at the same place
    double share = 0;
};

Comparison compare(const Picture& a, const Picture& b) {
    Comparison c;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const size_t i = static_cast<size_t>(y) * a.width + x;
            c.differentHere += a.difference(b, i) > kChannelTolerance;
            int nearest = 255;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= a.width || ny >= a.height) continue;
                    nearest = std::min(nearest,
                                       a.difference(b, i, static_cast<size_t>(ny) * a.width + nx));
                }
            }
            c.different += nearest > kChannelTolerance;
        }
    }
    const size_t pixels = static_cast<size_t>(a.width) * a.height;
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
        << c.different << " pixels match nothing near them within " << kChannelTolerance
        << " levels (" << c.differentHere << " differ at their own place)";
    EXPECT_EQ(picture.magentaPixels(), 0);
    EXPECT_GT(picture.drawCalls, 0);
    EXPECT_EQ(picture.drawCalls, picture.textureRuns);
    EXPECT_EQ(software.drawCalls, picture.drawCalls);
}

// The title, the stage select, every stage, and the title letterboxed at the hd scale.
std::vector<Shot> everyScreen() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int stage = 1; stage <= 40; ++stage) n.push_back("stage" + std::to_string(stage));
        return n;
    }();
    std::vector<Shot> shots{Shot{"title", 0}, Shot{"stage_select", -1}};
    for (int stage = 1; stage <= 40; ++stage)
        shots.push_back(Shot{names[static_cast<size_t>(stage - 1)].c_str(), stage});
    shots.push_back(Shot{"title_letterboxed_hd", 0, 720, 1280});
    return shots;
}

INSTANTIATE_TEST_SUITE_P(Gles2, EachScreen, testing::ValuesIn(everyScreen()),
                         [](const testing::TestParamInfo<Shot>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
