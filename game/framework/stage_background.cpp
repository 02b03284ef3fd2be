/*
 * Cuts the wall and the floor from their picture files and adds each to the parent only when it
 * could be created.
 */
#include "game/framework/stage_background.h"

#include "engine/scene/sprite.h"

namespace {
constexpr engine::Rect kUpperRect{0, 0, 320, 312};
constexpr engine::Rect kLowerRect{0, 0, 320, 176};

engine::Sprite* addHanging(engine::Node* parent, const char* file, const engine::Rect& rect,
                           float topY, int z) {
    engine::Sprite* sprite = engine::Sprite::create(file, rect);
    if (!sprite) return nullptr;
    // Anchored by its top left corner, so topY is the upper edge: the wall spans y 480 down to
    // 168, the floor 176 down to 0.
    sprite->setAnchorPoint({0, 1});
    sprite->setPosition(0, topY);
    parent->addChild(sprite, z);
    return sprite;
}
}  // namespace

StageBackground StageBackground::add(engine::Node* parent, const char* upperFile,
                                     const char* lowerFile) {
    StageBackground background;
    background.upper = addHanging(parent, upperFile, kUpperRect, 480, kUpperZ);
    background.lower = addHanging(parent, lowerFile, kLowerRect, kLowerRect.size.height, kLowerZ);
    return background;
}
