#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

// Hit tests (world points) and parent/node point conversions; a node's content box has its origin
// at its lower-left corner, lower bounds inclusive, upper bounds exclusive.
class NodeHelper {
  public:
    static bool touchInNode(const engine::Node* node, const engine::Touch* touch);
    // The box grows by half of `margin` on every side.
    static bool touchInNode(const engine::Node* node, const engine::Touch* touch,
                            const engine::Size& margin);
    static bool touchInNode(const engine::Node* node, const engine::Point& point);
    static bool touchInNode(const engine::Node* node, const engine::Point& point,
                            const engine::Size& margin);
    // The finger's last step, from its previous to its current location, touches the content box.
    static bool crossWithNode(const engine::Node* node, const engine::Touch* touch);

    static engine::Point convertPointParentToNode(const engine::Node* node,
                                                  const engine::Point& point);
    static engine::Point convertPointNodeToParent(const engine::Node* node,
                                                  const engine::Point& point);
    // The node-space result is relative to the anchor point.
    static engine::Point convertPointParentToNodeAR(const engine::Node* node,
                                                    const engine::Point& point);
    // `point` is relative to the anchor point.
    static engine::Point convertPointNodeToParentAR(const engine::Node* node,
                                                    const engine::Point& point);
};
