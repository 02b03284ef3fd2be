#include <algorithm>

#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage07/stage07.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;
using Phase = engine::TouchDispatcher::Phase;

namespace {
const engine::Rect kWeightRect{0, 72, 128, 136};
const engine::Rect kShadowRect{0, 216, 128, 32};
constexpr engine::Point kBolt{72, 120};
constexpr engine::Point kLever{76, 108};

// Where `rect`'s sprite comes in the stage's drawing order; -1 when it has none.
int drawnAt(const engine::Node* stage, const engine::Rect& rect) {
    const auto& children = stage->getChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(children[i]);
        if (sprite && sprite->getTextureRect() == rect) return static_cast<int>(i);
    }
    return -1;
}

int drawnAt(const engine::Node* stage, const engine::Node* child) {
    const auto& children = stage->getChildren();
    const auto found = std::find(children.begin(), children.end(), child);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}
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
    for (int i = 0; i < 120 && stage->phase < Stage7::kPhaseImpact; ++i) frames(1);
    ASSERT_GE(stage->phase, Stage7::kPhaseImpact);

    const int hero = drawnAt(stage, stage->getHero());
    ASSERT_GE(hero, 0);
    EXPECT_GT(drawnAt(stage, kWeightRect), hero);
    const int shadow = drawnAt(stage, kShadowRect);
    ASSERT_GE(shadow, 0);
    EXPECT_LT(shadow, hero);
}
