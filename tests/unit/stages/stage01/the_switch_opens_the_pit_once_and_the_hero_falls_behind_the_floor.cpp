/*
 * Plays the first stage from a tap on the switch to the clear, reading the results from the
 * captured sound events, the phase and the sprites. The tap plays the button sound at once, while
 * the pit opens only after a delay, and then the hero drops. Further taps must add no sound, and a
 * tap before startGame must have no effect.
 */
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage01/stage01.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;

namespace {
constexpr float kSwitchX = 48, kSwitchY = 112;
const engine::Rect kDoorClosed{144, 0, 72, 48};
const engine::Rect kDoorOpen{64, 0, 72, 48};
}  // namespace

class TheSwitchOfStage1 : public StagePlayTest {};

TEST_F(TheSwitchOfStage1, OpensThePitAQuarterSecondLaterAndTheHeroFallsBehindTheFloor) {
    Stage1* stage = play<Stage1>();
    Hero* hero = stage->getHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getPosition(), engine::Point(160, 222));
    EXPECT_EQ(stage->getTrapDoor()->getTextureRect(), kDoorClosed);

    tap(kSwitchX, kSwitchY);
    EXPECT_EQ(countEvents("sound se_button"), 1);
    EXPECT_EQ(stage->phase, Stage1::kPhaseFalling);
    frames(10);
    EXPECT_EQ(countEvents("sound se_pit"), 0);
    // A quarter of a second is 15 frames: the first 10 end before it and these 10 run past it.
    frames(10);
    EXPECT_EQ(countEvents("sound se_pit"), 1);
    EXPECT_EQ(stage->getTrapDoor()->getTextureRect(), kDoorOpen);
    // Between the two backgrounds the hero is drawn over the upper one and under the lower one, so
    // the floor hides him as he falls.
    EXPECT_GT(hero->getZOrder(), stage->getUpperBackground()->getZOrder());
    EXPECT_LT(hero->getZOrder(), stage->getLowerBackground()->getZOrder());

    ASSERT_TRUE(framesUntilCleared(stage, 120));
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(hero->getPosition(), engine::Point(160, 222 - 256));
}

TEST_F(TheSwitchOfStage1, PressedAgainDoesNothingMore) {
    Stage1* stage = play<Stage1>();
    tap(kSwitchX, kSwitchY);
    tap(kSwitchX, kSwitchY);
    frames(20);
    // By now the door is open, so this press meets a later state than the two before it.
    tap(kSwitchX, kSwitchY);
    ASSERT_TRUE(framesUntilCleared(stage, 120));
    tap(kSwitchX, kSwitchY);
    frames(10);
    EXPECT_EQ(countEvents("sound se_button"), 1);
    EXPECT_EQ(countEvents("sound se_pit"), 1);
    EXPECT_EQ(countEvents("sound se_fall"), 1);
}

TEST_F(TheSwitchOfStage1, IsDeadBeforeTheStageStarts) {
    Stage1* stage = engine::create<Stage1>(host);
    host->addChild(stage);
    captureEvents();
    tap(kSwitchX, kSwitchY);
    frames(60);
    EXPECT_EQ(countEvents("sound se_button"), 0);
    EXPECT_EQ(stage->phase, Stage1::kPhaseWaiting);
    stage->startGame();
    tap(kSwitchX, kSwitchY);
    EXPECT_EQ(countEvents("sound se_button"), 1);
}
