/*
 * Places a bolt by its top left corner, although the sprite itself is anchored at its bottom
 * centre, and passes it to the parent.
 */
#include "game/effects/lightning_bolt.h"

#include <utility>

#include "game/effects/thunder_effect.h"

ThunderEffect* addLightningBolt(engine::Node* parent, const engine::Point& topLeft, int z,
                                std::function<void()> onEnd) {
    ThunderEffect* bolt = ThunderEffect::create();
    if (!bolt) return nullptr;
    bolt->setAnchorPoint({0.5f, 0});
    const engine::Size& size = bolt->getContentSize();
    // With an 80 × 288 picture, a corner at (100, 400) puts the anchor at (140, 112).
    bolt->setPosition(topLeft.x + size.width / 2, topLeft.y - size.height);
    bolt->setEndCallback(std::move(onEnd));
    parent->addChild(bolt, z);
    return bolt;
}
