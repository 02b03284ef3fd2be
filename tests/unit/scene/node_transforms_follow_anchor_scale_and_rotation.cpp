/*
 * Checks where nodes land once position, anchor, scale, rotation, parents and an additional
 * transform are combined. Most tests build plain nodes with box(), convert points to or from world
 * space and compare them with values worked out by hand. The bounding box tests do the same for
 * the rectangle a node covers in its parent.
 */
#include <cmath>

#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {
class NodeTransforms : public milkatos::test::EngineTest {
  protected:
    Node* box(Size size, Point position, Point anchor) {
        Node* n = create<Node>();
        n->setContentSize(size);
        n->setAnchorPoint(anchor);
        n->setPosition(position);
        return n;
    }
};

// Compares to a thousandth of a point, since rotation and scaling leave small float errors that an
// exact comparison would reject.
void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void expectNear(Rect actual, Rect expected) {
    expectNear(actual.origin, expected.origin);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}
}  // namespace

TEST_F(NodeTransforms, WorldConversionsRoundTripThroughNestedScaledRotatedParents) {
    Node* outer = box({100, 50}, {160, 240}, {0.5f, 0.5f});
    outer->setScale(2);
    outer->setRotation(90);
    // Inner lies at (10 - 50, 5 - 25) = (-40, -20) from outer's anchor. The scale doubles this to
    // (-80, -40), and the turn makes it (-40, 80).
    Node* inner = box({20, 10}, {10, 5}, {0, 0});
    outer->addChild(inner);
    // Outer's anchor (50, 25) sits at (160, 240); rotating 90 degrees clockwise maps node +x to
    // screen -y, so inner's origin, 40 points left and 20 below the anchor, lands at 160-40,
    // 240+80.
    expectNear(inner->convertToWorldSpace({0, 0}), {120, 320});
    const Point world{133, 257};
    expectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(world)), world);
}

TEST_F(NodeTransforms, AnchorRelativeFormsMeasureFromTheAnchorPoint) {
    Node* n = box({40, 20}, {100, 100}, {0.25f, 0.5f});
    // The anchor is a quarter of 40 along and half of 20 up, which is (10, 10) from the corner.
    // The plain form measures from that corner, the AR form from the anchor itself.
    expectNear(n->convertToNodeSpace({100, 100}), {10, 10});
    expectNear(n->convertToNodeSpaceAR({100, 100}), {0, 0});
    expectNear(n->convertToWorldSpaceAR({5, -10}), {105, 90});
}

TEST_F(NodeTransforms, LayersIgnoreTheirAnchorForPositionButPivotAboutIt) {
    Layer* layer = create<Layer>();
    layer->setPosition(10, 20);
    expectNear(layer->convertToWorldSpace({0, 0}), {10, 20});
    // Changing the anchor alone leaves the corner at the layer's position; it matters once there
    // is a scale or rotation to pivot.
    layer->setAnchorPoint({0, 0});
    expectNear(layer->convertToWorldSpace({0, 0}), {10, 20});
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setScale(0.5f);
    // Shrinking about the centre (160, 240) of a 320×480 layer moves its corner a quarter in.
    expectNear(layer->convertToWorldSpace({0, 0}), {10 + 80, 20 + 120});
}

TEST_F(NodeTransforms, BoundingBoxCoversTheScaledAndRotatedContent) {
    struct Case {
        float scaleX, scaleY, rotation;
        Rect expected;
    };
    // The centre stays at (100, 100) throughout. Scales 2 and 0.5 give 80 by 10, so the corner is
    // at (60, 95); a quarter turn swaps width and height; a negative scale mirrors the content but
    // the box keeps a positive width.
    const Case cases[] = {
        {1, 1, 0, {80, 90, 40, 20}},
        {2, 0.5f, 0, {60, 95, 80, 10}},
        {1, 1, 90, {90, 80, 20, 40}},
        {-1, 1, 0, {80, 90, 40, 20}},
    };
    for (const Case& c : cases) {
        Node* n = box({40, 20}, {100, 100}, {0.5f, 0.5f});
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        SCOPED_TRACE(testing::Message() << c.scaleX << " " << c.scaleY << " " << c.rotation);
        expectNear(n->boundingBox(), c.expected);
    }
    Node* turned = box({40, 40}, {0, 0}, {0.5f, 0.5f});
    turned->setRotation(45);
    // Half the diagonal of a 40-point square, about 28.28, is how far its corners reach from the
    // centre after an eighth of a turn.
    const float half = 20 * std::sqrt(2.0f);
    expectNear(turned->boundingBox(), {-half, -half, 2 * half, 2 * half});
}

TEST_F(NodeTransforms, FlippingASpriteLeavesItsBoxAlone) {
    Sprite* sprite = Sprite::create("flip.png", {0, 0, 30, 10});
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(50, 50);
    const Rect before = sprite->boundingBox();
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    EXPECT_EQ(sprite->boundingBox(), before);
    EXPECT_EQ(sprite->getAnchorPoint(), Point(0.5f, 0.5f));
}

TEST_F(NodeTransforms, AdditionalTransformIsReplacedAndDroppedWhenThePositionNextChanges) {
    Node* n = box({10, 10}, {50, 50}, {0, 0});
    n->setAdditionalTransform(AffineTransform::translation(5, 0));
    // The second transform replaces the first; if they added up, the corner would be at (55, 57)
    // and not (50, 57).
    n->setAdditionalTransform(AffineTransform::translation(0, 7));
    expectNear(n->convertToWorldSpace({0, 0}), {50, 57});
    EXPECT_TRUE(n->hasAdditionalTransform());
    // The new position discards the extra transform, so the 7 points in y are gone from the result
    // as well.
    n->setPosition(60, 50);
    EXPECT_FALSE(n->hasAdditionalTransform());
    expectNear(n->convertToWorldSpace({0, 0}), {60, 50});
}

TEST_F(NodeTransforms, ParentAdditionalTransformMovesChildrenAndHitTests) {
    Node* parent = box({100, 100}, {0, 0}, {0, 0});
    Node* child = box({10, 10}, {20, 20}, {0, 0});
    parent->addChild(child);
    parent->setAdditionalTransform(AffineTransform::translation(3, 4));
    expectNear(child->convertToWorldSpace({0, 0}), {23, 24});
    expectNear(child->convertToNodeSpace({23, 24}), {0, 0});
}

TEST_F(NodeTransforms, ANodeFlattenedToScaleZeroFailsHitTestsWithoutNaN) {
    Node* parent = box({100, 100}, {160, 240}, {0.5f, 0.5f});
    Node* child = box({20, 20}, {50, 50}, {0.5f, 0.5f});
    parent->addChild(child);
    // A scale of 0 has no inverse, so a plain matrix inversion would divide by zero. The
    // conversion must still give a usable point, and one outside the child's box, so that nothing
    // flattened can be hit.
    parent->setScale(0);
    const Point local = child->convertToNodeSpace({160, 240});
    EXPECT_FALSE(std::isnan(local.x) || std::isnan(local.y));
    EXPECT_FALSE(Rect(0, 0, 20, 20).containsPoint(local));
    const Rect box = child->boundingBox();
    EXPECT_FALSE(std::isnan(box.origin.x) || std::isnan(box.size.width));
    expectNear(parent->boundingBox(), {160, 240, 0, 0});
}
