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
