/*
 * Checks what a sprite puts into the render queue and how its rect, anchor, texture and frame
 * shape that. The fixture's draw clears its queue before visiting, so the vertices read afterwards
 * belong to the latest draw alone. The tests rely on the vertex order of a quad: 0 is the bottom
 * left corner, 1 the bottom right and 3 the top right. Strict mode and the content scale are
 * settings of the shared texture cache and act on sprites created after they are set.
 */
#include "engine/render/render_queue.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame.h"
#include "support/engine_fixture.h"
#include "support/queue_vertices.h"

using namespace engine;

namespace {
class SpriteTest : public milkatos::test::EngineTest {
  protected:
    RenderQueue queue;
    void draw(Node* node) {
        queue.clear();
        node->visit(queue, AffineTransform::identity(), 255);
    }
};
}  // namespace

TEST_F(SpriteTest, MissingImageGivesThePlaceholderOrNullInStrictMode) {
    Sprite* sprite = Sprite::create("no_such_image.png");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
    EXPECT_EQ(sprite->getContentSize(), sprite->getTexture()->getContentSize());

    // Strict mode gives no placeholder, so creation returns null and a caller has to check for it.
    TextureCache::shared().setStrict(true);
    EXPECT_EQ(Sprite::create("another_missing.png"), nullptr);
    EXPECT_EQ(Sprite::create("another_missing.png", {0, 0, 10, 10}), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr, {0, 0, 10, 10}), nullptr);
}

TEST_F(SpriteTest, TextureRectSetsTheContentSizeAndKeepsTheNormalisedAnchor) {
    Sprite* sprite = Sprite::create("sheet.png", {0, 0, 40, 20});
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint({0.5f, 0});
    sprite->setPosition(100, 50);
    sprite->setTextureRect({40, 0, 60, 80});
    EXPECT_EQ(sprite->getContentSize(), Size(60, 80));
    EXPECT_EQ(sprite->getAnchorPoint(), Point(0.5f, 0));
    // The anchor is a fraction of the size, so it follows the new width: the left edge is 100 -
    // 0.5 * 60 = 70, and the bottom stays at 50 because the vertical anchor is 0.
    EXPECT_EQ(sprite->boundingBox(), Rect(70, 50, 60, 80));
    sprite->setTextureRect(RectZero);
    EXPECT_EQ(sprite->getContentSize(), SizeZero);
    // An empty rect queues no command at all, rather than a quad without area.
    draw(sprite);
    EXPECT_TRUE(queue.commands().empty());
}

TEST_F(SpriteTest, DrawsOneQuadWithSheetCoordinatesColourAndOpacity) {
    Sprite* sprite = Sprite::create("sheet.png", {100, 200, 50, 40});
    ASSERT_NE(sprite, nullptr);
    const Texture* texture = sprite->getTexture();
    // The expected coordinates are worked out from the loaded texture's pixel size, so the test
    // does not depend on how large the sheet is.
    const float w = static_cast<float>(texture->getPixelsWide());
    const float h = static_cast<float>(texture->getPixelsHigh());
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(10, 20);
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(100);
    draw(sprite);
    ASSERT_EQ(queue.commands().size(), 1u);
    EXPECT_EQ(queue.commands()[0].texture, texture);
    const auto& v = milkatos::test::queueVertices(queue);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].position, Point(10, 20));
    // With the anchor at the bottom left, the 50 by 40 rect reaches from (10, 20) to (60, 60).
    EXPECT_EQ(v[3].position, Point(60, 60));
    // The bottom of the quad shows the bottom of the rect, the larger y on the sheet.
    EXPECT_FLOAT_EQ(v[0].u, 100 / w);
    // The rect starts at y = 200 on the sheet and is 40 high, so its bottom is at 240.
    EXPECT_FLOAT_EQ(v[0].v, 240 / h);
    EXPECT_FLOAT_EQ(v[3].u, 150 / w);
    EXPECT_FLOAT_EQ(v[3].v, 200 / h);
    EXPECT_EQ(v[0].color, (Color4B{255, 128, 0, 100}));

    // Flipping swaps the texture coordinates and leaves the corners in place: vertex 0 stays at
    // (10, 20) but now shows the right edge, 100 + 50 = 150.
    sprite->setFlipX(true);
    draw(sprite);
    EXPECT_FLOAT_EQ(milkatos::test::queueVertices(queue)[0].u, 150 / w);
    EXPECT_EQ(milkatos::test::queueVertices(queue)[0].position, Point(10, 20));

    sprite->setOpacity(0);
    draw(sprite);
    EXPECT_TRUE(queue.commands().empty());
}

TEST_F(SpriteTest, TextureCoordinatesUseTheTextureContentScale) {
    TextureCache::shared().setContentScale(2);
    Sprite* sprite = Sprite::create("hd_sheet.png", {64, 0, 32, 16});
    // The scale goes back to 1 before drawing, so the coordinates below are right only if the
    // texture keeps the scale it was loaded with.
    TextureCache::shared().setContentScale(1);
    ASSERT_NE(sprite, nullptr);
    const float w = static_cast<float>(sprite->getTexture()->getPixelsWide());
    draw(sprite);
    ASSERT_EQ(milkatos::test::queueVertices(queue).size(), 4u);
    // The rect is in points and the texture in pixels: the left edge is 64 * 2 = 128 and the right
    // edge (64 + 32) * 2 = 192. The content size stays in points.
    EXPECT_FLOAT_EQ(milkatos::test::queueVertices(queue)[0].u, 128 / w);
    EXPECT_FLOAT_EQ(milkatos::test::queueVertices(queue)[1].u, 192 / w);
    EXPECT_EQ(sprite->getContentSize(), Size(32, 16));
}

TEST_F(SpriteTest, ChildOpacityCascadesOnlyWhenTheParentAsksForIt) {
    Sprite* parent = Sprite::create("sheet.png", {0, 0, 10, 10});
    Sprite* child = Sprite::createWithTexture(parent->getTexture(), {0, 0, 10, 10});
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    draw(parent);
    ASSERT_EQ(milkatos::test::queueVertices(queue).size(), 8u);
    // Vertices 0 to 3 are the parent's, so 4 is the child's first. Without cascading it carries
    // the child's own opacity.
    EXPECT_EQ(milkatos::test::queueVertices(queue)[4].color.a, 128);
    parent->setCascadeOpacityEnabled(true);
    draw(parent);
    // Integer division makes this 16384 / 255 = 64.
    EXPECT_EQ(milkatos::test::queueVertices(queue)[4].color.a, 128 * 128 / 255);
    EXPECT_EQ(child->getDisplayedOpacity(), 128 * 128 / 255);
}

TEST_F(SpriteTest, RotationAndScaleReachTheVertices) {
    Sprite* sprite = Sprite::create("sheet.png", {0, 0, 20, 10});
    sprite->setPosition(100, 100);
    sprite->setRotation(90);
    sprite->setScale(2);
    draw(sprite);
    ASSERT_EQ(milkatos::test::queueVertices(queue).size(), 4u);
    // Bottom-left corner: (-10, -5) from the centre, doubled, then turned a quarter clockwise.
    EXPECT_NEAR(milkatos::test::queueVertices(queue)[0].position.x, 100 - 10, 1e-3);
    // A clockwise quarter turn takes (x, y) to (y, -x), so the doubled corner (-20, -10) lands at
    // (-10, 20).
    EXPECT_NEAR(milkatos::test::queueVertices(queue)[0].position.y, 100 + 20, 1e-3);
}

TEST_F(SpriteTest, DisplayFrameSwitchesTextureAndRect) {
    SpriteFrame* frame = SpriteFrame::create("frames.png", {8, 8, 16, 24});
    ASSERT_NE(frame, nullptr);
    SpriteFrameCache::shared().addSpriteFrame(frame, "hero");
    Sprite* sprite = Sprite::create("sheet.png", {0, 0, 4, 4});
    sprite->setDisplayFrame(SpriteFrameCache::shared().spriteFrameByName("hero"));
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    EXPECT_EQ(sprite->getContentSize(), Size(16, 24));
    // A frame counts as unused when nothing but the cache holds it. The autorelease pool still
    // does here, so this sweep leaves it in place.
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    EXPECT_EQ(SpriteFrameCache::shared().size(), 1u);  // still held by this test until the drain
    // The drain also lets go of the sprite showing the frame, as it has no parent, so the next
    // sweep can remove the frame.
    AutoreleasePool::shared().drain();
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    EXPECT_EQ(SpriteFrameCache::shared().size(), 0u);
}
