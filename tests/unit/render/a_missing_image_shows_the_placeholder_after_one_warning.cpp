/*
 * Checks that a sprite whose image cannot be found still gets a drawable placeholder texture, and
 * that the problem is reported once per file.
 */
#include "engine/scene/sprite.h"
#include "offscreen_fixture.h"

using namespace engine;
using milkatos::test::OffscreenTest;

class MissingImage : public OffscreenTest {};

TEST_F(MissingImage, DrawsAMagentaAndBlackCheckerboardAndWarnsOnceNamingTheFile) {
    testing::internal::CaptureStderr();
    Sprite* a = Sprite::create("lv99_missing.png", Rect{0, 0, 64, 64});
    // Same file but another rectangle: the second request must not warn again.
    Sprite* b = Sprite::create("lv99_missing.png", Rect{64, 0, 64, 64});
    const std::string warnings = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->getTexture()->isPlaceholder());
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_NE(warnings.find("lv99_missing.png"), std::string::npos) << warnings;

    // With its lower left corner at the origin, the sprite fills the bottom 64 pixel rows, because
    // pixel y runs downwards.
    a->setAnchorPoint({0, 0});
    scene->addChild(a);
    draw();
    int magenta = 0, black = 0;
    for (int y = 480 - 64; y < 480; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Rgba c = at(x, y);
            if (c == Rgba{255, 0, 255, 255}) ++magenta;
            if (c == Rgba{0, 0, 0, 255}) ++black;
        }
    }
    // Each colour should cover about half of the 4096 pixels; a third leaves some slack.
    EXPECT_GT(magenta, 64 * 64 / 3);
    EXPECT_GT(black, 64 * 64 / 3);
}
