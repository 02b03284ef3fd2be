/*
 * Drives the stage from picking up the twinkle's item to the clear. Touches are scripted, and the
 * outcome is read from the stage's phase, its sprites, the recorded sounds and the shared
 * inventory. The rope must give way to a tap or a sliding finger while item 2 is selected, and a
 * table of near misses shows that the wrong item, slot or place leaves it whole.
 */
#include <string>
#include <vector>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "game/persistence/inventory.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage12/stage12.h"
#include "game/stages/stage12/twinkle_object12.h"
#include "support/stage_play_test.h"

namespace {
using Phase = engine::TouchDispatcher::Phase;
constexpr engine::Point kTwinkle{16, 208};
constexpr engine::Point kFirstSlot{36, 36};
constexpr engine::Point kSecondSlot{98, 36};
constexpr engine::Point kRope{268, 300};

class Stage12Test : public milkatos::test::StagePlayTest {
  protected:
    // Items go into the shared inventory and are committed before the stage is played, so that
    // they are there when it starts. Their order decides their slots: {3, 2} puts item 3 in the
    // first.
    Stage12* start(std::initializer_list<int> carried = {}) {
        for (int item : carried) Inventory::sharedInstance()->addItem(item);
        Inventory::sharedInstance()->commit();
        Stage12* stage = play<Stage12>();
        frames(1);
        return stage;
    }
    void tapAt(engine::Point p) { tap(p.x, p.y); }
    TwinkleObject12* twinkleOf(Stage12* stage) const {
        for (engine::Node* child : stage->getChildren()) {
            if (auto* twinkle = dynamic_cast<TwinkleObject12*>(child)) return twinkle;
        }
        return nullptr;
    }
};
}  // namespace

TEST_F(Stage12Test, TheTwinkleGivesItem2AndGoes) {
    Stage12* stage = start();
    ASSERT_NE(twinkleOf(stage), nullptr);
    tapAt(kTwinkle);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 2);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(1), -1);
    EXPECT_EQ(twinkleOf(stage), nullptr);
    EXPECT_EQ(countEvents("sound se_get_item"), 1);
    EXPECT_EQ(stage->phase, Stage12::kPhaseRopeIntact);
}

// One attempt that must leave the rope whole. `slot` is tapped only if `select` is true; otherwise
// its value does not matter.
struct Miss {
    const char* what;
    std::vector<int> carried;
    bool select;
    engine::Point slot;
    engine::Point touched;
};

class Stage12Miss : public Stage12Test, public ::testing::WithParamInterface<Miss> {};

TEST_P(Stage12Miss, DoesNotCutTheRope) {
    const Miss& miss = GetParam();
    // start() gets no list here, but it still commits, which covers the items just added.
    for (int item : miss.carried) Inventory::sharedInstance()->addItem(item);
    Stage12* stage = start();
    if (miss.select) tapAt(miss.slot);
    tapAt(miss.touched);
    frames(60);
    EXPECT_EQ(stage->phase, Stage12::kPhaseRopeIntact);
    EXPECT_EQ(countEvents("sound se_pit"), 0);
}

// The last row is the closest miss: x = 259 is 9 points left of the point where the other tests
// cut the rope.
INSTANTIATE_TEST_SUITE_P(
    NothingButItem2OnTheRope, Stage12Miss,
    ::testing::Values(Miss{"the rope, nothing carried", {}, false, kFirstSlot, kRope},
                      Miss{"the rope, item 2 carried, not selected", {2}, false, kFirstSlot, kRope},
                      Miss{"the rope, an empty slot selected", {2}, true, kSecondSlot, kRope},
                      Miss{"the rope, item 3 selected", {3, 2}, true, kFirstSlot, kRope},
                      Miss{"the press, item 2 selected", {2}, true, kFirstSlot, {160, 340}},
                      Miss{"the hero, item 2 selected", {2}, true, kFirstSlot, {152, 220}},
                      Miss{"beside the rope, item 2 selected", {2}, true, kFirstSlot, {259, 300}}),
    [](const ::testing::TestParamInfo<Miss>& info) { return "Case" + std::to_string(info.index); });

TEST_F(Stage12Test, Item2OnTheRopeDropsThePressOnTheHeroAndIsKept) {
    Stage12* stage = start();
    tapAt(kTwinkle);
    tapAt(kFirstSlot);
    tapAt(kRope);
    EXPECT_EQ(stage->phase, Stage12::kPhasePressFalling);
    EXPECT_EQ(countEvents("sound se_pit"), 1);
    // A touch during the fall is not the stage's any more.
    tapAt(kRope);
    EXPECT_EQ(countEvents("sound se_pit"), 1);

    // Stops on the first frame after the fall, so that the landing is checked while the shake
    // still runs. The limit of 60 keeps a phase that never changes from hanging the test.
    for (int i = 0; i < 60 && stage->phase == Stage12::kPhasePressFalling; ++i) frames(1);
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    EXPECT_EQ(countEvents("sound se_rock"), 1);
    EXPECT_EQ(stage->getPress()->getPosition(), engine::Point(160, 392));
    EXPECT_EQ(stage->getRope()->getPosition(), engine::Point(268, 960));
    EXPECT_GT(stage->getShakeTimeLeft(), 0);

    ASSERT_TRUE(framesUntilCleared(stage, 60));
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(stage->getHero()->getScaleY(), 0);
    EXPECT_EQ(stage->getHero()->getScaleX(), 1);
    // The shake moves the background layer, so it gets time to die down; the layer must then be
    // back exactly at its origin, with no offset left over.
    frames(30);
    EXPECT_EQ(stage->getBackgroundLayer()->getPosition(), engine::PointZero);

    // Not used up: still in its slot, still selected, and carried on by the clear.
    EXPECT_EQ(stage->getSelectedItem(), 2);
    Inventory::sharedInstance()->commit();
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 2);
}

TEST_F(Stage12Test, SlidingOntoTheRopeCutsItToo) {
    Stage12* stage = start({2});
    tapAt(kFirstSlot);
    touch(Phase::Began, 0, 200, 300);
    frames(1);
    for (float x = 210; x <= 300; x += 10) {
        touch(Phase::Moved, 0, x, 300);
        frames(1);
    }
    touch(Phase::Ended, 0, 300, 300);
    frames(1);
    EXPECT_EQ(countEvents("sound se_pit"), 1);
    // The finger keeps moving after the cut, so the press may be past its fall by now. The single
    // se_pit above shows that the later moves do not cut again.
    EXPECT_GE(stage->phase, Stage12::kPhasePressFalling);
}
