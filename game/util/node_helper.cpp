/*
 * Answers whether points or finger movements hit a node, and converts points between a node and
 * its parent. The touchInNode() overloads all end in one box test done in the node's own space, so
 * the node's transform is already accounted for. The anchor-relative conversions build on the
 * plain ones.
 */
#include "game/util/node_helper.h"

#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "game/util/geometry_helpers.h"

using engine::Node;
using engine::Point;
using engine::Size;
using engine::Touch;

namespace {
// A margin of 20 on a 100-wide node accepts x from -10 up to, but not including, 110.
bool inGrownBox(const Point& p, const Size& content, const Size& margin) {
    const float mw = margin.width / 2, mh = margin.height / 2;
    return p.x >= -mw && p.y >= -mh && p.x < content.width + mw && p.y < content.height + mh;
}
}  // namespace

bool NodeHelper::touchInNode(const Node* node, const Touch* touch) {
    return touchInNode(node, touch->getLocation(), engine::SizeZero);
}

bool NodeHelper::touchInNode(const Node* node, const Touch* touch, const Size& margin) {
    return touchInNode(node, touch->getLocation(), margin);
}

bool NodeHelper::touchInNode(const Node* node, const Point& point) {
    return touchInNode(node, point, engine::SizeZero);
}

bool NodeHelper::touchInNode(const Node* node, const Point& point, const Size& margin) {
    return inGrownBox(node->convertToNodeSpace(point), node->getContentSize(), margin);
}

bool NodeHelper::crossWithNode(const Node* node, const Touch* touch) {
    const Point current = node->convertToNodeSpace(touch->getLocation());
    // The previous location comes in view coordinates, so it goes through the director before the
    // node conversion, to match the current one.
    const Point previousGL =
        engine::Director::shared().convertToGL(touch->getPreviousLocationInView());
    const Point previous = node->convertToNodeSpace(previousGL);
    const engine::Rect box(engine::PointZero, node->getContentSize());
    return LineIntersectsRect(current, previous, box);
}

Point NodeHelper::convertPointParentToNode(const Node* node, const Point& point) {
    return engine::PointApplyAffineTransform(point, node->parentToNodeTransform());
}

Point NodeHelper::convertPointNodeToParent(const Node* node, const Point& point) {
    return engine::PointApplyAffineTransform(point, node->nodeToParentTransform());
}

// The anchor is in node units, so it is subtracted after the transform; the opposite conversion
// adds it before.
Point NodeHelper::convertPointParentToNodeAR(const Node* node, const Point& point) {
    return convertPointParentToNode(node, point) - node->getAnchorPointInPoints();
}

Point NodeHelper::convertPointNodeToParentAR(const Node* node, const Point& point) {
    return convertPointNodeToParent(node, point + node->getAnchorPointInPoints());
}
