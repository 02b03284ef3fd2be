#include "engine/scene/sprite.h"
#include "offscreen_fixture.h"

using namespace engine;
using milkatos::test::OffscreenTest;

class RectOutsideTheSheet : public OffscreenTest {};

// A picture listed beyond the edge of its sheet is a content mistake; the sprites drawn with it
// from the same sheet must still appear.
TEST_F(RectOutsideTheSheet, OtherSpritesOfTheSameSheetStillDraw) {
    const std::string sheet = writePng("sheet.png", 16, 16, {255, 0, 0, 255});
    Sprite* inside = Sprite::create(sheet, {0, 0, 16, 16});
    inside->setPosition(50, 50);
    scene->addChild(inside);
    Sprite* outside = Sprite::create(sheet, {64, 64, 16, 16});
    outside->setPosition(150, 150);
    scene->addChild(outside);
    draw();
    EXPECT_EQ(at(50, 480 - 50), (Rgba{255, 0, 0, 255}));
}
