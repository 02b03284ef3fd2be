/*
 * Plays stage 7 by touch up to the impact and compares the places of the weight, the princess and
 * the shadow in the drawing order. A higher place is drawn later and so lies in front.
 */
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage07/stage07.h"
#include "support/drawing_order.h"
#include "support/stage_play_test.h"

using milkatos::test::drawnAt;
using milkatos::test::spriteShowing;
using milkatos::test::StagePlayTest;
using Phase = engine::TouchDispatcher::Phase;

namespace {
const engine::Rect kWeightRect{0, 72, 128, 136};
const engine::Rect kShadowRect{0, 216, 128, 32};
constexpr engine::Point kBolt{72, 120};
constexpr engine::Point kLever{76, 108};
}  // namespace

class TheWeightOfStage7 : public StagePlayTest {};

// The weight covers the princess it lands on; its shadow lies on the floor behind her.
TEST_F(TheWeightOfStage7, LandsInFrontOfThePrincessWithItsShadowBehindHer) {
    Stage7* stage = play<Stage7>();
    touch(Phase::Began, 0, kBolt.x, kBolt.y);
    frames(1);
    touch(Phase::Moved, 0, 40, kBolt.y);
    frames(1);
    touch(Phase::Ended, 0, 40, kBolt.y);
    frames(1);
    tap(kLever.x, kLever.y);
    // Stops at the first frame of the impact phase or a later one. The limit of 120 frames, two
    // seconds, turns a weight that never falls into a failure below instead of an endless loop.
    for (int i = 0; i < 120 && stage->phase < Stage7::kPhaseImpact; ++i) frames(1);
    ASSERT_GE(stage->phase, Stage7::kPhaseImpact);

    const int hero = drawnAt(stage, stage->getHero());
    ASSERT_GE(hero, 0);
    EXPECT_GT(drawnAt(stage, spriteShowing(stage, kWeightRect)), hero);
    const int shadow = drawnAt(stage, spriteShowing(stage, kShadowRect));
    // Without this check a negative place would pass the comparison below even though no shadow
    // was found.
    ASSERT_GE(shadow, 0);
    EXPECT_LT(shadow, hero);
}
