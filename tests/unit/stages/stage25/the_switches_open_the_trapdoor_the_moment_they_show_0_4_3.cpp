/*
 * Plays stage 25 by tapping its three switches and checks their pictures, the combination and the
 * hero's fall. A tap moves a switch to the next of five values, and the stage leaves its playing
 * state on the tap that completes 0-4-3. From then on the switches are dead, and the frames that
 * follow open the trapdoor, drop the hero and clear the stage.
 */
#include <vector>

#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage25/stage25.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;

namespace {
constexpr engine::Point kSwitches[] = {{84, 112}, {164, 112}, {244, 112}};
// Indexed by the switch's value; the first four pictures share a row and the fifth, for 4, starts
// the next one.
const engine::Rect kValueRects[] = {
    {72, 56, 40, 48}, {120, 56, 40, 48}, {168, 56, 40, 48}, {216, 56, 40, 48}, {0, 96, 40, 48}};
const engine::Rect kDoorOpen{72, 0, 72, 48};
}  // namespace

class TheSwitchesOfStage25 : public StagePlayTest {
  protected:
    void tapSwitch(int k, int times = 1) {
        for (int i = 0; i < times; ++i) tap(kSwitches[k].x, kSwitches[k].y);
    }
    engine::Rect faceOf(Stage25* stage, int k) {
        return dynamic_cast<engine::Sprite*>(stage->getSwitch(k)->getNormalImage())
            ->getTextureRect();
    }
};

TEST_F(TheSwitchesOfStage25, StartOn0AndCycleThroughFivePictures) {
    Stage25* stage = play<Stage25>();
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(154, 218));
    for (int k = 0; k < Stage25::kSwitchCount; ++k) {
        EXPECT_EQ(stage->getSwitchValue(k), 0);
        EXPECT_EQ(stage->getSwitch(k)->getPosition(), kSwitches[k]);
    }
    // The fifth tap wraps from 4 to 0, and the sixth shows that the cycle goes on from there.
    for (int value : {1, 2, 3, 4, 0, 1}) {
        tapSwitch(0);
        EXPECT_EQ(stage->getSwitchValue(0), value);
        EXPECT_EQ(faceOf(stage, 0), kValueRects[value]);
    }
    EXPECT_EQ(countEvents("sound se_button"), 6);
    EXPECT_EQ(stage->state, Stage25::kStatePlaying);
}

// Each row: how many taps each switch gets, in the order given; all end on 0-4-3.
struct TapOrder {
    // One entry per tap, naming the switch tapped.
    std::vector<int> switches;
};

TEST_F(TheSwitchesOfStage25, CountTheCombinationWhicheverSwitchIsSetLast) {
    // The rows finish on switch 2, 1 and 0 in turn. In the last, switch 0 gets five taps in all, 1
    // + 4, and so comes back to 0.
    const TapOrder orders[] = {
        {{1, 1, 1, 1, 2, 2, 2}},
        {{2, 1, 2, 1, 2, 1, 1}},
        {{0, 1, 1, 1, 1, 2, 2, 2, 0, 0, 0, 0}},
    };
    for (const TapOrder& order : orders) {
        Stage25* stage = play<Stage25>();
        for (size_t i = 0; i < order.switches.size(); ++i) {
            // Checked before each tap, so a stage that falls before the last one fails here.
            EXPECT_EQ(stage->state, Stage25::kStatePlaying) << i;
            tapSwitch(order.switches[i]);
        }
        EXPECT_EQ(stage->state, Stage25::kStateFalling);
        stage->removeFromParent();
    }
}

TEST_F(TheSwitchesOfStage25, OpenTheTrapdoorAndDropTheHeroBehindTheFloor) {
    Stage25* stage = play<Stage25>();
    tapSwitch(2, 3);
    tapSwitch(1, 4);
    ASSERT_EQ(stage->state, Stage25::kStateFalling);
    frames(14);
    EXPECT_EQ(countEvents("sound se_pit"), 0);
    // The door opens between frame 14 and frame 16 after the last tap, about a quarter of a
    // second.
    frames(2);
    EXPECT_EQ(countEvents("sound se_pit"), 1);
    EXPECT_EQ(stage->getTrapDoor()->getTextureRect(), kDoorOpen);
    EXPECT_LT(stage->getHero()->getZOrder(), stage->getLowerBackground()->getZOrder());
    ASSERT_TRUE(framesUntilCleared(stage, 120));
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(154, 218 - 256));
}

TEST_F(TheSwitchesOfStage25, DoNothingOnceTheCombinationIsFound) {
    Stage25* stage = play<Stage25>();
    tapSwitch(2, 3);
    tapSwitch(1, 4);
    tapSwitch(0);
    tapSwitch(2);
    // The combination took 3 + 4 = 7 taps; the two after it make no sound and leave the values at
    // 0 and 3.
    EXPECT_EQ(countEvents("sound se_button"), 7);
    EXPECT_EQ(stage->getSwitchValue(0), 0);
    EXPECT_EQ(stage->getSwitchValue(2), 3);
    ASSERT_TRUE(framesUntilCleared(stage, 120));
    EXPECT_EQ(countEvents("sound se_pit"), 1);
}
