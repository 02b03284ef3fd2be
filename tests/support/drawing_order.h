#pragma once

#include <algorithm>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace milkatos::test {

// Where `child` comes in `parent`'s drawing order (its children, back to front); -1 when it is
// not a child of it.
inline int drawnAt(const engine::Node* parent, const engine::Node* child) {
    const auto& children = parent->getChildren();
    const auto found = std::find(children.begin(), children.end(), child);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

// The first child of `parent` that is a sprite showing `rect` of its texture; null when none is.
inline const engine::Sprite* spriteShowing(const engine::Node* parent, const engine::Rect& rect) {
    for (const engine::Node* child : parent->getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        if (sprite && sprite->getTextureRect() == rect) return sprite;
    }
    return nullptr;
}

}  // namespace milkatos::test
