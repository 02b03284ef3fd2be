/*
 * Checks the quads a nine-patch sprite puts in the render queue: corners keep their size while the
 * rest stretches, each patch shows its own part of the sheet, and corners shrink when the content
 * is too small for them. Most tests resize a sprite, draw it into a fresh queue and compare vertex
 * coordinates with values worked out by hand; the others cover child coordinates and a missing
 * image.
 */
#include <algorithm>
#include <set>

#include "engine/render/render_queue.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/layer.h"
#include "engine/scene/scale9_sprite.h"
#include "support/engine_fixture.h"
#include "support/queue_vertices.h"

using namespace engine;

namespace {
class Scale9 : public milkatos::test::EngineTest {
  protected:
    RenderQueue draw(Node* node) {
        RenderQueue queue;
        node->visit(queue, AffineTransform::identity(), 255);
        return queue;
    }
    // The distinct x (or y) coordinates of every vertex drawn.
    static std::set<float> edges(const RenderQueue& queue, bool x) {
        // The set merges equal coordinates, so patches that meet exactly leave one entry per grid
        // line, and a gap would add another.
        std::set<float> result;
        for (const auto& v : milkatos::test::queueVertices(queue))
            result.insert(x ? v.position.x : v.position.y);
        return result;
    }
};
}  // namespace

TEST_F(Scale9, NinePatchesWithCornersAtTheirOwnSize) {
    Scale9Sprite* frame = Scale9Sprite::create("frame.png", {416, 0, 48, 48}, {16, 16, 16, 16});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize(), Size(48, 48));
    EXPECT_EQ(frame->getAnchorPoint(), Point(0.5f, 0.5f));
    frame->setPreferredSize({272, 312});
    frame->setPosition(160, 240);
    const RenderQueue queue = draw(frame);
    EXPECT_EQ(milkatos::test::queueVertices(queue).size(), 9u * 4);
    // A frame of 272 × 312 centred on (160, 240) spans 24 to 296 across and 84 to 396 up. Caps of
    // 16 put the inner edges at 40 and 280, and at 100 and 380.
    EXPECT_EQ(edges(queue, true), (std::set<float>{24, 40, 280, 296}));
    EXPECT_EQ(edges(queue, false), (std::set<float>{84, 100, 380, 396}));
}

TEST_F(Scale9, PatchesTakeTheirSheetBandsTopRowFirst) {
    Scale9Sprite* frame = Scale9Sprite::create("frame.png", {0, 0, 48, 48}, {16, 16, 16, 16});
    frame->setAnchorPoint({0, 0});
    frame->setContentSize({100, 100});
    const RenderQueue queue = draw(frame);
    const float h = static_cast<float>(frame->getTexture()->getPixelsHigh());
    // The quad whose bottom-left corner is the node origin shows the sheet's bottom-left corner.
    const auto vertices = milkatos::test::queueVertices(queue);
    auto origin = std::find_if(vertices.begin(), vertices.end(),
                               [](const auto& v) { return v.position == Point(0, 0); });
    ASSERT_NE(origin, vertices.end());
    // Here v counts down from the top of the sheet, so the bottom of a 48-high area starting at 0
    // is 48 / h.
    EXPECT_FLOAT_EQ(origin->v, 48 / h);
    EXPECT_FLOAT_EQ(origin->u, 0);
}

TEST_F(Scale9, ContentSmallerThanTheCapsShrinksTheCaps) {
    Scale9Sprite* frame = Scale9Sprite::create("frame.png", {0, 0, 48, 48}, {16, 16, 16, 16});
    frame->setAnchorPoint({0, 0});
    frame->setContentSize({16, 48});
    const RenderQueue queue = draw(frame);
    // Two caps of 16 do not fit in a width of 16, so each shrinks to 8 and the middle column
    // vanishes, leaving three edges.
    EXPECT_EQ(edges(queue, true), (std::set<float>{0, 8, 16}));
    frame->setContentSize({0, 0});
    EXPECT_TRUE(milkatos::test::queueVertices(draw(frame)).empty());
}

TEST_F(Scale9, ChildrenLiveInTheResizedContentAndScaleWithIt) {
    Scale9Sprite* frame = Scale9Sprite::create("frame.png", {416, 0, 48, 48}, {16, 16, 16, 16});
    frame->setPreferredSize({272, 312});
    frame->setPosition(160, 240);
    Layer* content = create<Layer>();
    content->setAnchorPoint({0, 0});
    content->setPosition(-24, -84);
    frame->addChild(content);
    // The frame's lower left corner is at (160 - 136, 240 - 156) = (24, 84), which the child's
    // position cancels.
    EXPECT_EQ(content->convertToWorldSpace({0, 0}), Point(0, 0));
    frame->setScale(0.2f);
    // This point is the middle of the content and so the anchor, which scaling leaves at the
    // frame's position. The tolerance allows for rounding with 0.2f.
    const Point centre = frame->convertToWorldSpace({136, 156});
    EXPECT_NEAR(centre.x, 160, 1e-3);
    EXPECT_NEAR(centre.y, 240, 1e-3);
}

TEST_F(Scale9, MissingImageInStrictModeGivesNull) {
    TextureCache::shared().setStrict(true);
    EXPECT_EQ(Scale9Sprite::create("missing_frame.png", {0, 0, 48, 48}, {16, 16, 16, 16}), nullptr);
}
