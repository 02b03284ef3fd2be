#include <algorithm>

#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "stage37_test.h"

namespace {
const engine::Rect kShadowRect{128, 176, 128, 32};

int drawnAt(const engine::Node* stage, const engine::Node* child) {
    const auto& children = stage->getChildren();
    const auto found = std::find(children.begin(), children.end(), child);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

const engine::Node* spriteOf(const engine::Node* stage, const engine::Rect& rect) {
    for (const engine::Node* child : stage->getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        if (sprite && sprite->getTextureRect() == rect) return sprite;
    }
    return nullptr;
}
}  // namespace

// The weight covers the hero it lands on; its shadow lies on the floor behind him.
TEST_F(Stage37Test, TheWeightLandsInFrontOfTheHeroWithItsShadowBehindHim) {
    pickUpTheTwinkle();
    tap(slotX(0), kSlotY);
    tap(kButton.x, kButton.y);
    ASSERT_TRUE(framesUntil([&] { return stage->phase >= Stage37::kPhaseFlattenHero; }, 120));

    const int hero = drawnAt(stage, stage->getHero());
    ASSERT_GE(hero, 0);
    EXPECT_GT(drawnAt(stage, stage->getWeight()), hero);
    const int shadow = drawnAt(stage, spriteOf(stage, kShadowRect));
    ASSERT_GE(shadow, 0);
    EXPECT_LT(shadow, hero);
}
