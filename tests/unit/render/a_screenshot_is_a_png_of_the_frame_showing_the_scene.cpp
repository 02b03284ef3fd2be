/*
 * Draws small scenes offscreen and checks exact pixels, both in the renderer's saved PNG and in
 * the copy that draw() leaves in the fixture. Positions are given in design points with y up,
 * while pixels are read from the top left.
 */
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "offscreen_fixture.h"

using namespace engine;
using milkatos::test::OffscreenTest;

class Screenshot : public OffscreenTest {};

TEST_F(Screenshot, HasTheFrameSizeAndShowsTheLayerAndTheSprite) {
    // This frame is twice the 320 × 480 design, so one point covers 2 × 2 pixels.
    useFrame(640, 960);
    Director::shared().setContentScaleFactor(2);
    LayerColor* layer = create<LayerColor>(Color4B{0, 0, 255, 255});
    scene->addChild(layer);
    // 40 × 20 points at content scale 2, its lower left corner at (100, 100) points.
    Sprite* sprite = Sprite::create(writePng("red.png", 80, 40, {255, 0, 0, 255}));
    ASSERT_TRUE(sprite);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    draw();

    const std::string file = writableDir + "shot.png";
    ASSERT_TRUE(renderer->savePng(file));
    RgbaImage image;
    std::string error;
    ASSERT_TRUE(readPngFile(file, image, &error)) << error;
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 960);
    // The pixels member was filled by draw(), so the frame must be drawn before saving for the two
    // to match.
    EXPECT_EQ(image.pixels, pixels) << "the file holds another picture than the frame";

    // Design y up, pixels y down: the sprite covers x 200-280, y 960-200-40 .. 960-200.
    EXPECT_EQ(at(240, 740), (Rgba{255, 0, 0, 255}));
    // Two pixels inside the sprite's lower left corner at (200, 760); the next two probes lie 10
    // pixels beyond its left and bottom edges.
    EXPECT_EQ(at(202, 758), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(190, 740), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at(240, 770), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at(5, 5), (Rgba{0, 0, 255, 255}));
}

TEST_F(Screenshot, TintAndOpacityShadeTheTexture) {
    Sprite* sprite = Sprite::create(writePng("white.png", 20, 20, {255, 255, 255, 255}));
    ASSERT_TRUE(sprite);
    sprite->setPosition(50, 50);
    sprite->setColor({255, 0, 0});
    sprite->setOpacity(128);
    scene->addChild(sprite);
    draw();
    // Design y 50 is row 480 - 50 = 430, the sprite's centre.
    const Rgba c = at(50, 430);
    // Opacity 128 of 255 over black leaves red at about 128; the tint removes green and blue from
    // the white texture.
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 0);
}
