#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "stage37_test.h"
#include "support/drawing_order.h"

using milkatos::test::drawnAt;
using milkatos::test::spriteShowing;

namespace {
const engine::Rect kShadowRect{128, 176, 128, 32};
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
    const int shadow = drawnAt(stage, spriteShowing(stage, kShadowRect));
    ASSERT_GE(shadow, 0);
    EXPECT_LT(shadow, hero);
}
