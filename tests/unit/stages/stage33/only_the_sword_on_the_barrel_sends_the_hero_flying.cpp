/*
 * Taps on and around the barrel with different items selected. Only with the sword selected does a
 * tap within eight points of the barrel count; it sounds once and sends the hero off the top of
 * the screen, which clears the stage. The items come from a shared inventory that has to be filled
 * before the stage is played. Single touches go straight to onTouchBegan where its answer matters,
 * and full taps are used where the flight is followed.
 */
#include "engine/input/touch.h"
#include "game/persistence/inventory.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage33/stage33.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;

namespace {
// The barrel spans 128 to 184 across and 160 to 224 up.
const engine::Point kBarrelMiddle{156, 192};

engine::Touch* touchAt(engine::Point p) {
    auto* touch = new engine::Touch();
    touch->autorelease();
    // Touches count from the top of the screen, so a height of 192 is passed as 288.
    touch->setTouchInfo(0, {p.x, 480 - p.y}, 480);
    return touch;
}
}  // namespace

class TheBarrelOfStage33 : public StagePlayTest {
  protected:
    // Plays the stage carrying items 1, 2 and 3, in slots 0, 1 and 2.
    Stage33* playCarrying() {
        // Filled in this order, slot 1 holds item 2, the one kSwordSlot points at.
        for (int id : {1, 2, 3}) Inventory::sharedInstance()->addItem(id);
        return play<Stage33>();
    }
    static constexpr int kSwordSlot = 1;
};

TEST_F(TheBarrelOfStage33, IgnoresTapsWithoutTheSwordSilently) {
    Stage33* stage = playCarrying();
    // -1 stands for no selection at all: it comes first, before anything has been chosen on this
    // stage.
    for (int slot : {-1, 0, 2}) {
        if (slot >= 0) stage->selectItemByIndex(slot);
        engine::RefPtr<engine::Touch> t = touchAt(kBarrelMiddle);
        EXPECT_FALSE(stage->onTouchBegan(t)) << slot;
        frames(1);
    }
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    EXPECT_EQ(countEvents("sound "), 0);
}

TEST_F(TheBarrelOfStage33, CountsTapsUpToEightPointsBesideTheBarrel) {
    struct Case {
        engine::Point at;
        bool hits;
    };
    // Each pair lies 7 and 9 points outside one edge: 121 and 119 beside 128, or 231 and 233
    // beside 224.
    const Case cases[] = {
        {{121, 192}, true}, {{119, 192}, false},  // left edge 128
        {{191, 192}, true}, {{193, 192}, false},  // right edge 184
        {{156, 153}, true}, {{156, 151}, false},  // bottom edge 160
        {{156, 231}, true}, {{156, 233}, false},  // top edge 224
    };
    Stage33* stage = nullptr;
    for (const Case& c : cases) {
        if (stage) stage->removeFromParent();
        // The inventory outlives the stage, so it is emptied first; the slots are then filled
        // alike for each case.
        Inventory::purge();
        stage = playCarrying();
        stage->selectItemByIndex(kSwordSlot);
        engine::RefPtr<engine::Touch> t = touchAt(c.at);
        EXPECT_EQ(stage->onTouchBegan(t), c.hits) << c.at.x << " " << c.at.y;
        // The expected count never exceeds one although four cases hit, as each played stage
        // starts its own record of events.
        EXPECT_EQ(countEvents("sound se_pot"), c.hits ? 1 : 0);
    }
}

TEST_F(TheBarrelOfStage33, WorksOnceAndKeepsTheSwordSelected) {
    Stage33* stage = playCarrying();
    stage->selectItemByIndex(kSwordSlot);
    tap(kBarrelMiddle.x, kBarrelMiddle.y);
    ASSERT_EQ(stage->state, Stage33::kStateFlying);
    engine::RefPtr<engine::Touch> again = touchAt(kBarrelMiddle);
    // A touch during the flight is turned away, so the hero cannot be launched twice.
    EXPECT_FALSE(stage->onTouchBegan(again));
    tap(kBarrelMiddle.x, kBarrelMiddle.y);
    EXPECT_EQ(countEvents("sound se_pot"), 1);
    // Using the sword neither deselects it nor takes it out of its slot.
    EXPECT_EQ(stage->getSelectedItem(), Stage33::kSwordItem);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(kSwordSlot), Stage33::kSwordItem);
}

TEST_F(TheBarrelOfStage33, TheHeroShootsOffTheTopAndTheStageIsCleared) {
    Stage33* stage = playCarrying();
    Hero* hero = stage->getHero();
    EXPECT_EQ(hero->getPosition(), engine::Point(158, 226));
    stage->selectItemByIndex(kSwordSlot);
    tap(kBarrelMiddle.x, kBarrelMiddle.y);
    frames(6);  // the tap's two frames and six more: short of 0.15 s
    // Eight frames are 0.133 s, before the delay of 0.15 s is over; two more make 0.167 s.
    EXPECT_EQ(countEvents("sound se_fall"), 0);
    frames(2);
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    for (int i = 0; i < 60 && stage->state != Stage33::kStateFlown; ++i) frames(1);
    ASSERT_EQ(stage->state, Stage33::kStateFlown);
    // The flight goes straight up by 400 points, from 226 to 626, which puts even his lower edge
    // above the screen's 480.
    EXPECT_EQ(hero->getPosition(), engine::Point(158, 626));
    EXPECT_GT(hero->boundingBox().getMinY(), 480);
    ASSERT_TRUE(framesUntilCleared(stage, 40));
}
