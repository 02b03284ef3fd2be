/*
 * Places a box of known size in the world and asks the node helpers whether points, touches and
 * swipes hit it. Points count on the lower and left edges but not on the upper and right ones, so
 * the plain box covers x from 10 up to 110 and y from 20 up to 70. Touches are judged by their
 * current location and swipes by the line from the previous to the current one. The last case
 * converts points between a node and its parent.
 */
#include <gtest/gtest.h>

#include "engine/input/touch.h"
#include "engine/scene/node.h"
#include "game/util/node_helper.h"
#include "support/engine_fixture.h"

using engine::Node;
using engine::Point;
using engine::Size;

namespace {

// A 100×50 box whose lower-left corner sits at (10, 20) of the world.
Node* boxAt10And20() {
    // The anchor is the middle, so the corner lies at (60 - 50, 45 - 25) = (10, 20).
    Node* node = engine::create<Node>();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Point(0.5f, 0.5f));
    node->setPosition(Point(60, 45));
    return node;
}

// A finger that moved from `previous` to `current` (world points of the 320×480 design).
engine::Touch* fingerFromTo(Point previous, Point current) {
    auto* touch = new engine::Touch();
    touch->autorelease();
    // Touch input counts y from the top of the screen, hence the flip by 480. The first call's
    // point becomes the previous location once the second call is made, so their order matters.
    touch->setTouchInfo(0, Point(previous.x, 480 - previous.y), 480);
    touch->setTouchInfo(0, Point(current.x, 480 - current.y), 480);
    return touch;
}

}  // namespace

class TouchesInANode : public milkatos::test::EngineTest {};

TEST_F(TouchesInANode, LowerLeftEdgesAreInsideUpperRightEdgesOutside) {
    const Node* node = boxAt10And20();
    struct Case {
        Point point;
        bool inside;
    };
    const Case cases[] = {
        {{10, 20}, true},    {{109.9f, 69.9f}, true}, {{110, 40}, false}, {{50, 70}, false},
        {{9.9f, 40}, false}, {{50, 19.9f}, false},    {{60, 45}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NodeHelper::touchInNode(node, c.point), c.inside)
            << "at (" << c.point.x << ", " << c.point.y << ")";
    }
}

TEST_F(TouchesInANode, AMarginGrowsTheBoxByHalfOnEverySide) {
    const Node* node = boxAt10And20();
    // Half of 40 goes to each side, which widens the box to x from -10 up to 130 and y from 0 up
    // to 90. Its edges keep the same rule, so -10 is in and 130 is out.
    const Size margin(40, 40);
    EXPECT_TRUE(NodeHelper::touchInNode(node, Point(-10, 40), margin));
    EXPECT_FALSE(NodeHelper::touchInNode(node, Point(-10.5f, 40), margin));
    EXPECT_TRUE(NodeHelper::touchInNode(node, Point(129.9f, 89.9f), margin));
    EXPECT_FALSE(NodeHelper::touchInNode(node, Point(130, 40), margin));
    EXPECT_FALSE(NodeHelper::touchInNode(node, Point(50, 90), margin));
}

TEST_F(TouchesInANode, TouchFormsTestTheCurrentLocation) {
    const Node* node = boxAt10And20();
    // The first finger comes in from outside and the second leaves from inside, so testing the
    // previous location would give the opposite answers.
    EXPECT_TRUE(NodeHelper::touchInNode(node, fingerFromTo({200, 200}, {10, 20})));
    EXPECT_FALSE(NodeHelper::touchInNode(node, fingerFromTo({50, 40}, {-10, 40})));
    EXPECT_TRUE(NodeHelper::touchInNode(node, fingerFromTo({50, 40}, {-10, 40}), Size(40, 40)));
}

TEST_F(TouchesInANode, TheBoxTurnsAndScalesWithTheNode) {
    Node* node = boxAt10And20();
    node->setScale(2);
    // Doubled about its centre, the box reaches from (-40, -5) to (160, 95).
    EXPECT_TRUE(NodeHelper::touchInNode(node, Point(-30, 0)));
    // Back to normal size, so the next checks see the rotation alone.
    node->setScale(1);
    node->setRotation(90);
    // Turned a quarter clockwise about its centre, the box stands 50 wide and 100 high.
    EXPECT_TRUE(NodeHelper::touchInNode(node, Point(60, 90)));
    // This point lies inside the unturned box, but the turned one ends at x = 85.
    EXPECT_FALSE(NodeHelper::touchInNode(node, Point(100, 45)));
}

TEST_F(TouchesInANode, ASwipeCrossesWhenItTouchesTheBox) {
    const Node* node = boxAt10And20();
    struct Case {
        Point from, to;
        bool crosses;
    };
    // The second row has no end inside, so checking the two ends would not be enough.
    const Case cases[] = {
        {{30, 30}, {90, 60}, true},     // both ends strictly inside
        {{0, 45}, {200, 45}, true},     // passes through from outside to outside
        {{0, 0}, {200, 0}, false},      // stays below
        {{60, 100}, {60, 45}, true},    // ends inside
        {{120, 0}, {200, 100}, false},  // stays to the right
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NodeHelper::crossWithNode(node, fingerFromTo(c.from, c.to)), c.crosses)
            << "from (" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y
            << ")";
    }
}

TEST_F(TouchesInANode, ConversionsGoBetweenParentAndNodeWithOrWithoutTheAnchor) {
    Node* parent = engine::create<Node>();
    // The parent is moved away from the origin so that a conversion to world space by mistake
    // would be off by 100.
    parent->setPosition(Point(100, 100));
    Node* node = boxAt10And20();
    parent->addChild(node);
    node->setScale(2);
    const Point inParent(60, 45);  // the node's position: its anchor
    // Without the anchor, node points count from the lower-left corner in unscaled units, so the
    // anchor reads (50, 25) despite the scale of 2.
    EXPECT_EQ(NodeHelper::convertPointParentToNode(node, inParent), Point(50, 25));
    EXPECT_EQ(NodeHelper::convertPointParentToNodeAR(node, inParent), Point(0, 0));
    EXPECT_EQ(NodeHelper::convertPointNodeToParent(node, Point(50, 25)), inParent);
    EXPECT_EQ(NodeHelper::convertPointNodeToParentAR(node, Point(0, 0)), inParent);
    // The corner lies two times (50, 25) before the anchor: 60 - 100 = -40 and 45 - 50 = -5.
    EXPECT_EQ(NodeHelper::convertPointNodeToParent(node, Point(0, 0)), Point(-40, -5));
    EXPECT_EQ(NodeHelper::convertPointNodeToParentAR(node, Point(10, 0)), Point(80, 45));
}
