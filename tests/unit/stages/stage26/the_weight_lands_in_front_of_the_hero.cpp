/*
 * Holds all three buttons of Stage 26 until the weight has struck, then compares places in the
 * drawing order: shadow first, then hero, then weight.
 */
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage26/stage26.h"
#include "support/drawing_order.h"
#include "support/stage_play_test.h"

using milkatos::test::drawnAt;
using milkatos::test::StagePlayTest;
using Phase = engine::TouchDispatcher::Phase;

namespace {
constexpr engine::Point kButtons[] = {{64, 120}, {160, 120}, {256, 120}};

}  // namespace

class TheWeightOfStage26 : public StagePlayTest {};

// The weight covers the hero it lands on; its shadow lies on the floor behind him.
TEST_F(TheWeightOfStage26, LandsInFrontOfTheHeroWithItsShadowBehindHim) {
    Stage26* stage = play<Stage26>();
    for (int k = 0; k < Stage26::kButtonCount; ++k)
        touch(Phase::Began, k + 1, kButtons[k].x, kButtons[k].y);
    // Ten seconds is ample: the sixth lamp, which starts the drop, is due after about 6.5. The
    // phase is compared with >= because it may already have moved past the impact.
    for (int i = 0; i < 60 * 10 && !(stage->state == Stage26::kStateDropping &&
                                     stage->phase >= Stage26::kPhaseImpact);
         ++i)
        frames(1);
    ASSERT_EQ(stage->state, Stage26::kStateDropping);
    ASSERT_GE(stage->phase, Stage26::kPhaseImpact);

    const int hero = drawnAt(stage, stage->getHero());
    // Checked before the comparisons, so that a negative result cannot pass as a place in the
    // order.
    ASSERT_GE(hero, 0);
    EXPECT_GT(drawnAt(stage, stage->getWeight()), hero);
    const int shadow = drawnAt(stage, stage->getWeightShadow());
    ASSERT_GE(shadow, 0);
    EXPECT_LT(shadow, hero);
}
