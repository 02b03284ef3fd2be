#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

// The position that puts `node`'s picture with its top-left corner `left` points from the left
// edge and `top` points below the top of the 480-point-high design area, whatever its anchor.
inline engine::Point positionFromTopLeft(const engine::Node& node, float left, float top) {
    constexpr float kDesignHeight = 480;
    const engine::Size& size = node.getContentSize();
    const engine::Point& anchor = node.getAnchorPoint();
    return {left + size.width * anchor.x, kDesignHeight - top - size.height * (1 - anchor.y)};
}

// Anchors `node` at its top-left corner and puts that corner at `corner` (the parent's points).
inline void placeByTopLeft(engine::Node& node, const engine::Point& corner) {
    node.setAnchorPoint({0, 1});
    node.setPosition(corner);
}

// Places `node` as placeByTopLeft does and adds it to `parent` at `z`. A null `node` (a picture
// that could not be made) is left out. Returns `node`.
template <typename T>
T* addByTopLeft(engine::Node& parent, T* node, const engine::Point& corner, int z = 0) {
    if (!node) return nullptr;
    placeByTopLeft(*node, corner);
    parent.addChild(node, z);
    return node;
}
