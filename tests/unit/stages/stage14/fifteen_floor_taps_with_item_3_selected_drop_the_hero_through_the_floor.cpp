/*
 * Breaks the floor under the hero by tapping it with item 3 selected. Each test starts the stage,
 * puts the item in the first slot and taps in counted runs, then checks the floor's picture, the
 * stage's state and the recorded sounds. Fifteen counted taps begin the fall; taps without the
 * item selected neither add to the count nor reset it.
 */
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "stage14_test.h"

namespace {
const engine::Rect kFloorWhole{160, 0, 96, 40};
const engine::Rect kFloorCracked{160, 48, 96, 40};
const engine::Rect kFloorCrumbling{160, 96, 96, 40};
const engine::Rect kFloorBroken{160, 144, 96, 24};
}  // namespace

using TheFloorOfStage14 = Stage14Test;

TEST_F(TheFloorOfStage14, CrumblesEveryFiveTapsWithItem3AndBreaksAtTheFifteenth) {
    struct Case {
        int taps;
        engine::Rect picture;
        int state;
    };
    // The picture changes at 5 and 10 taps. At 15 the state changes at once, but the picture is
    // still the crumbling one, because the broken one comes some frames later.
    const Case cases[] = {
        {4, kFloorWhole, Stage14::kStatePlaying},
        {5, kFloorCracked, Stage14::kStatePlaying},
        {10, kFloorCrumbling, Stage14::kStatePlaying},
        {14, kFloorCrumbling, Stage14::kStatePlaying},
        {15, kFloorCrumbling, Stage14::kStateFalling},
    };
    for (const Case& c : cases) {
        start();
        holdItem3();
        tapTimes(c.taps, kFloorX, kFloorY);
        EXPECT_EQ(stage->getFloor()->getTextureRect(), c.picture) << c.taps;
        EXPECT_EQ(stage->state, c.state) << c.taps;
        // Compared with this case's taps alone, so the record of events has to begin empty with
        // each start().
        EXPECT_EQ(countEvents("sound se_attack"), c.taps) << c.taps;
        stage->removeFromParent();
    }
}

TEST_F(TheFloorOfStage14, BreaksAndLetsTheHeroFallBehindItsFrontEdge) {
    start();
    holdItem3();
    tapTimes(15, kFloorX, kFloorY);
    ASSERT_EQ(stage->state, Stage14::kStateFalling);
    EXPECT_EQ(countEvents("sound se_break"), 0);
    frames(6);
    EXPECT_EQ(countEvents("sound se_break"), 1);
    EXPECT_EQ(stage->getFloor()->getTextureRect(), kFloorBroken);
    // The broken picture is 24 high instead of 40 but keeps the same top edge: 176 + 24 = 160 + 40
    // = 200.
    EXPECT_EQ(stage->getFloor()->boundingBox(), engine::Rect(112, 176, 96, 24));
    EXPECT_TRUE(stage->getFrontEdge()->isVisible());
    Hero* hero = stage->getHero();
    // The hero has to be drawn over the floor but under its front edge and the lower background,
    // so that he seems to drop into the hole.
    EXPECT_GT(hero->getZOrder(), stage->getFloor()->getZOrder());
    EXPECT_LT(hero->getZOrder(), stage->getFrontEdge()->getZOrder());
    EXPECT_LT(hero->getZOrder(), stage->getLowerBackground()->getZOrder());

    ASSERT_TRUE(framesUntilCleared(stage, 120));
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(countEvents("stage 14 state 2 3"), 1);
    EXPECT_EQ(hero->getPosition(), engine::Point(160, 208 - 256));
}

TEST_F(TheFloorOfStage14, IgnoresTapsWithoutItem3Selected) {
    start();
    Inventory::sharedInstance()->addItem(Stage14::kItemId);
    // Item 3 is carried but not selected in this round; in the next, the tapped second slot is
    // empty.
    tapTimes(15, kFloorX, kFloorY);
    tap(kSecondSlotX, kSlotY);
    tapTimes(15, kFloorX, kFloorY);
    EXPECT_EQ(countEvents("sound se_attack"), 0);
    EXPECT_EQ(stage->getFloorStage(), Stage14::kCrackStart);
    EXPECT_EQ(stage->getFloor()->getTextureRect(), kFloorWhole);
}

TEST_F(TheFloorOfStage14, KeepsItsProgressWhileItem3IsNotSelected) {
    start();
    holdItem3();
    tapTimes(7, kFloorX, kFloorY);
    tap(kSecondSlotX, kSlotY);
    tapTimes(20, kFloorX, kFloorY);
    EXPECT_EQ(stage->getFloor()->getTextureRect(), kFloorCracked);
    // Seven taps are five for the first crack and two towards the next, and the 20 taps in between
    // add nothing. Seven more make 14, so the single tap at the end is the fifteenth.
    EXPECT_EQ(stage->getFloorHits(), 2);
    tap(kFirstSlotX, kSlotY);
    tapTimes(7, kFloorX, kFloorY);
    EXPECT_EQ(stage->state, Stage14::kStatePlaying);
    tap(kFloorX, kFloorY);
    EXPECT_EQ(stage->state, Stage14::kStateFalling);
}

TEST_F(TheFloorOfStage14, LeavesItem3WithThePlayerAfterTheClear) {
    start();
    holdItem3();
    tapTimes(15, kFloorX, kFloorY);
    ASSERT_TRUE(framesUntilCleared(stage, 120));
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), Stage14::kItemId);
}

TEST_F(TheFloorOfStage14, TakesNoMoreTapsOnceBroken) {
    start();
    holdItem3();
    tapTimes(15, kFloorX, kFloorY);
    tapTimes(5, kFloorX, kFloorY);
    // The wall is tried as well as the floor: its crack takes no taps either once the hero is
    // falling.
    tapTimes(10, kCrackX, kCrackY);
    EXPECT_EQ(countEvents("sound se_attack"), 15);
    ASSERT_TRUE(framesUntilCleared(stage, 120));
}
