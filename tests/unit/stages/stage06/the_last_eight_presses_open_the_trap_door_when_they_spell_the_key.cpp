/*
 * Presses the three switches of the sixth stage in many sequences and checks when the trap door
 * opens. The stage keeps the last eight presses, newest first, and compares them with eight codes,
 * each the key read backwards from another starting place. Any rotation of the key therefore opens
 * the door, and wrong presses before it do no harm. Once the door is open, presses are ignored and
 * the hero falls as time passes.
 */
#include <string>
#include <vector>

#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage06/stage06.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;

namespace {
// Indexed by tag: 0 is left, 1 middle, 2 right.
constexpr engine::Point kSwitchCentres[] = {{64, 112}, {160, 112}, {256, 112}};
const engine::Rect kOpenDoor{64, 0, 72, 48};

// "LRM" letters to switch tags.
std::vector<int> presses(const std::string& letters) {
    std::vector<int> tags;
    // Any letter other than L and M counts as R.
    for (char c : letters) tags.push_back(c == 'L' ? 0 : c == 'M' ? 1 : 2);
    return tags;
}
}  // namespace

class TheSwitchesOfStage6 : public StagePlayTest {
  protected:
    void press(const std::string& letters) {
        for (int tag : presses(letters)) tap(kSwitchCentres[tag].x, kSwitchCentres[tag].y);
    }
};

TEST_F(TheSwitchesOfStage6, StandBelowTheHeroWithTheClosedDoorUnderHisFeet) {
    Stage6* stage = play<Stage6>();
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(160, 222));
    // The door spans x 124 to 196 and y 176 to 224, so the hero at (160, 222) stands at its
    // middle, just below the top edge.
    EXPECT_EQ(stage->getTrapDoor()->boundingBox(), engine::Rect(124, 176, 72, 48));
    EXPECT_EQ(stage->getTrapDoor()->getTextureRect(), engine::Rect(144, 0, 72, 48));
    EXPECT_FALSE(stage->isTouchEnabled());
}

TEST_F(TheSwitchesOfStage6, EveryCodeIsTheKeyReadBackwardsFromOneOfItsPlaces) {
    Stage6* stage = play<Stage6>();
    // The key LRLMLMRL is 0 2 0 1 0 1 2 0. Code i starts at place i and goes back, wrapping at the
    // front: code 1 takes places 1, 0, 7, 6, 5, 4, 3, 2 and gives 2 0 0 2 1 0 1 0. Backwards,
    // because the history has its newest press first.
    const Stage6::Code expected[] = {{0, 0, 2, 1, 0, 1, 0, 2}, {2, 0, 0, 2, 1, 0, 1, 0},
                                     {0, 2, 0, 0, 2, 1, 0, 1}, {1, 0, 2, 0, 0, 2, 1, 0},
                                     {0, 1, 0, 2, 0, 0, 2, 1}, {1, 0, 1, 0, 2, 0, 0, 2},
                                     {2, 1, 0, 1, 0, 2, 0, 0}, {0, 2, 1, 0, 1, 0, 2, 0}};
    for (int i = 0; i < Stage6::kKeyLength; ++i) EXPECT_EQ(stage->getCode(i), expected[i]) << i;
}

TEST_F(TheSwitchesOfStage6, SevenPressesOfTheKeyDoNothingAndTheEighthOpensTheDoor) {
    Stage6* stage = play<Stage6>();
    press("LRLMLMR");
    EXPECT_EQ(countEvents("sound se_button"), 7);
    EXPECT_EQ(stage->phase, Stage6::kPhasePressing);
    press("L");
    EXPECT_EQ(stage->phase, Stage6::kPhaseFalling);
    frames(16);
    EXPECT_EQ(countEvents("sound se_pit"), 1);
    EXPECT_EQ(stage->getTrapDoor()->getTextureRect(), kOpenDoor);
    EXPECT_EQ(stage->getHero()->getZOrder(), -2);
    ASSERT_TRUE(framesUntilCleared(stage, 90));
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(160, 222 - 256));
}

// Presses in order, and whether they open the door.
struct Sequence {
    const char* what;
    const char* letters;
    bool opens;
};

class PressSequences : public TheSwitchesOfStage6,
                       public ::testing::WithParamInterface<Sequence> {};

TEST_P(PressSequences, OpenTheDoorOnlyWhenTheLastEightAreARotationOfTheKey) {
    Stage6* stage = play<Stage6>();
    press(GetParam().letters);
    // Checked right after the last press, before any delay, so a refused sequence is seen still
    // waiting for presses.
    EXPECT_EQ(stage->phase != Stage6::kPhasePressing, GetParam().opens);
    frames(120);
    EXPECT_EQ(countEvents("sound se_pit"), GetParam().opens ? 1 : 0);
}

// The key written twice after three wrong presses opens the door at press 11, and the remaining
// eight must not open it again. The key backwards has the same letters in another cyclic order, so
// it fails, as does the one with L and R exchanged.
INSTANTIATE_TEST_SUITE_P(
    Presses, PressSequences,
    ::testing::Values(
        Sequence{"TheKey", "LRLMLMRL", true}, Sequence{"AfterAWrongPress", "MMRLMLMRLL", true},
        Sequence{"EveryRotation1", "RLMLMRLL", true}, Sequence{"EveryRotation2", "LMLMRLLR", true},
        Sequence{"EveryRotation3", "MLMRLLRL", true}, Sequence{"EveryRotation4", "LMRLLRLM", true},
        Sequence{"EveryRotation5", "MRLLRLML", true}, Sequence{"EveryRotation6", "RLLRLMLM", true},
        Sequence{"EveryRotation7", "LLRLMLMR", true},
        Sequence{"AfterWrongPressesAndTheKeyTwice", "RRRLRLMLMRLLRLMLMRL", true},
        Sequence{"SevenOfTheKey", "LRLMLMR", false}, Sequence{"TheKeyBackwards", "LRMLMLRL", false},
        Sequence{"TheKeyWithOneWrongPress", "LRLMRMRL", false},
        Sequence{"TheKeyMirrored", "RLRMRMLR", false}, Sequence{"AllLeft", "LLLLLLLLLLLL", false},
        Sequence{"NineWithAWrongOneInside", "LRLMLRMRL", false}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return info.param.what; });

TEST_F(TheSwitchesOfStage6, KeepsOnlyTheLastEightPressesNewestFirst) {
    Stage6* stage = play<Stage6>();
    press("MMMMRRL");
    EXPECT_EQ(stage->getHistory(), (std::deque<int>{0, 2, 2, 1, 1, 1, 1}));
    press("RLR");
    // Ten presses in all: the two oldest, both M, have dropped off the end.
    EXPECT_EQ(stage->getHistory(), (std::deque<int>{2, 0, 2, 0, 2, 2, 1, 1}));
}

TEST_F(TheSwitchesOfStage6, PressesAfterTheDoorOpenedAreIgnored) {
    Stage6* stage = play<Stage6>();
    press("LRLMLMRL");
    press("LRLMLMRL");
    // Only the first eight presses sound; the second round of the key finds the door already open.
    EXPECT_EQ(countEvents("sound se_button"), 8);
    EXPECT_EQ(stage->getHistory().front(), 0);
    ASSERT_TRUE(framesUntilCleared(stage, 120));
    EXPECT_EQ(countEvents("sound se_pit"), 1);
}
