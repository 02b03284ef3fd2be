#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "offscreen_fixture.h"

using namespace engine;
using milkatos::test::OffscreenTest;

namespace {

struct Tile {
    float x, y, w, h;  // design points, lower left corner
};

struct Opening {
    const char* what;
    std::vector<Tile> tiles;
    int gapX, gapY;  // a frame pixel (from the top left) that must show the clear
};

class TheClear : public OffscreenTest, public testing::WithParamInterface<Opening> {};

// Each frame opens with opaque blue pictures over a screen that was red the frame before: a
// pixel they leave uncovered must be black, never the old red.
TEST_P(TheClear, ShowsWhereverTheOpeningPicturesLeaveAGap) {
    const Opening& o = GetParam();
    LayerColor* red = create<LayerColor>(Color4B{255, 0, 0, 255});
    scene->addChild(red);
    draw();
    ASSERT_EQ(at(o.gapX, o.gapY), (Rgba{255, 0, 0, 255}));
    scene->removeChild(red, true);

    // One sheet, so that the tiles go out as one run of quads.
    const std::string sheet = writePng("blue.png", 320, 480, {0, 0, 255, 255});
    for (const Tile& t : o.tiles) {
        Sprite* sprite = Sprite::create(sheet, {0, 0, t.w, t.h});
        ASSERT_TRUE(sprite);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(t.x, t.y);
        scene->addChild(sprite);
    }
    draw();
    EXPECT_EQ(at(o.gapX, o.gapY), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(at(5, 5), (Rgba{0, 0, 255, 255}));
}

INSTANTIATE_TEST_SUITE_P(
    Openings, TheClear,
    testing::Values(
        Opening{"one_column_short", {{0, 0, 319, 480}}, 319, 240},
        Opening{"a_gap_between_two", {{0, 0, 160, 480}, {161, 0, 159, 480}}, 160, 240},
        // Their areas add up to the screen's, but they overlap and leave the right edge bare.
        Opening{"overlapping_with_a_gap", {{0, 0, 200, 480}, {150, 0, 120, 480}}, 300, 240},
        Opening{"a_row_short", {{0, 1, 320, 479}}, 160, 479}),
    [](const testing::TestParamInfo<Opening>& info) { return std::string(info.param.what); });

TEST_F(TheClear, IsLeftOutUnderPicturesThatTileTheScreenWithNothingOld) {
    LayerColor* red = create<LayerColor>(Color4B{255, 0, 0, 255});
    scene->addChild(red);
    draw();
    scene->removeChild(red, true);
    // Two halves of one sheet side by side: nothing is cleared under them, nothing old is left.
    const std::string sheet = writePng("blue.png", 320, 480, {0, 0, 255, 255});
    for (const Tile& t : {Tile{0, 0, 160, 480}, Tile{160, 0, 160, 480}}) {
        Sprite* sprite = Sprite::create(sheet, {t.x, 0, t.w, t.h});
        ASSERT_TRUE(sprite);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(t.x, t.y);
        scene->addChild(sprite);
    }
    draw();
    for (int x : {0, 159, 160, 319})
        for (int y : {0, 240, 479}) EXPECT_EQ(at(x, y), (Rgba{0, 0, 255, 255})) << x << "," << y;
}

TEST_F(TheClear, ShowsUnderAPictureThatIsNotOpaque) {
    LayerColor* red = create<LayerColor>(Color4B{255, 0, 0, 255});
    scene->addChild(red);
    draw();
    scene->removeChild(red, true);
    Sprite* sprite = Sprite::create(writePng("half.png", 320, 480, {0, 0, 255, 128}));
    ASSERT_TRUE(sprite);
    sprite->setAnchorPoint({0, 0});
    scene->addChild(sprite);
    draw();
    const Rgba p = at(160, 240);
    EXPECT_EQ(p.r, 0) << "the old red shows through";
    EXPECT_NEAR(p.b, 128, 1);
}

}  // namespace
