/*
 * Feeds swipes to the stage and checks that the rock falls once the latest eight match the wanted
 * sequence. The stage keeps a history no longer than that sequence, so older swipes slide out and
 * a wrong start does no harm. When the rock lands it bursts into fragments, which are its own
 * children and whose resting places depend on the random generators. Most tests call didSwipe
 * directly; the last one draws the swipes with touches.
 */
#include <cstdlib>
#include <vector>

#include "engine/input/gestures/swipe_gesture_recognizer.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage31/stage31.h"
#include "game/util/mersenne_twister.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;
using Phase = engine::TouchDispatcher::Phase;

namespace {
constexpr int R = engine::kSwipeDirectionRight, L = engine::kSwipeDirectionLeft,
              U = engine::kSwipeDirectionUp, D = engine::kSwipeDirectionDown;

void swipe(Stage31* stage, int direction) {
    engine::RefPtr<engine::Swipe> s = engine::create<engine::Swipe>(direction, engine::Point{});
    // Goes past the recognizer, so codes it might never report can be tried as well.
    stage->didSwipe(s);
}

struct Landing {
    engine::Point position;
    int z;
    // Compares position and depth exactly, without tolerance, which suits the comparison of two
    // runs with equal seeds.
    bool operator==(const Landing&) const = default;
};
}  // namespace

class TheRockOfStage31 : public StagePlayTest {
  protected:
    void SetUp() override {
        StagePlayTest::SetUp();
        stage = play<Stage31>();
    }
    void swipes(const std::vector<int>& directions) {
        for (int d : directions) swipe(stage, d);
    }
    std::vector<Landing> landings() const {
        std::vector<Landing> out;
        // Positions are relative to the rock, since the fragments are its children, and the list
        // keeps their order.
        for (engine::Node* child : stage->getRock()->getChildren()) {
            out.push_back({child->getPosition(), child->getZOrder()});
        }
        return out;
    }
    Stage31* stage = nullptr;
};

TEST_F(TheRockOfStage31, FallsOnlyWhenTheLastEightSwipesAreTheCode) {
    struct Case {
        std::vector<int> swipes;
        bool drops;
    };
    // In the second case nine swipes come in; once the first is dropped, the remaining eight are
    // the code. In the sixth the extra swipe stands in front of only seven right ones, so the last
    // is still missing.
    const Case cases[] = {
        {{U, U, D, D, L, R, L, R}, true},
        {{U, U, U, D, D, L, R, L, R}, true},  // the first up slides out
        {{U, U, D, D, L, R, L, L, U, U, D, D, L, R, L, R}, true},
        {{U, U, D, D, L, R, L, L}, false},  // one wrong
        {{U, D, D, L, R, L, R}, false},     // one short
        {{R, U, U, D, D, L, R, L}, false},  // shifted by one
        {{U, U, D, D, R, L, R, L}, false},
    };
    for (const Case& c : cases) {
        // Each case gets a new stage, so no swipes are left over in the history.
        stage->removeFromParent();
        stage = play<Stage31>();
        swipes(c.swipes);
        EXPECT_EQ(stage->state == Stage31::kStateRockFalling, c.drops)
            << ::testing::PrintToString(c.swipes);
        EXPECT_LE(stage->getSwipeHistory().size(), Stage31::kWantedSequence.size());
    }
}

TEST_F(TheRockOfStage31, IgnoresCodesThatAreNoDirection) {
    swipes({U, U, D, D, L, R, L});
    // Had one of these entered the history, it would have pushed the code out of step and the
    // closing right swipe would not drop the rock.
    for (int code : {0, 3, 5, 12, 15, 16}) swipe(stage, code);
    EXPECT_EQ(stage->getSwipeHistory().size(), 7u);
    swipe(stage, R);
    EXPECT_EQ(stage->state, Stage31::kStateRockFalling);
}

TEST_F(TheRockOfStage31, IgnoresSwipesWhileItFalls) {
    swipes({U, U, D, D, L, R, L, R});
    // Once the rock falls the history stands still, so later swipes can neither alter it nor start
    // a second fall.
    const std::vector<int32_t> before = stage->getSwipeHistory();
    swipes({U, D, L, R});
    EXPECT_EQ(stage->getSwipeHistory(), before);
    ASSERT_TRUE(framesUntilCleared(stage, 200));
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    EXPECT_EQ(countEvents("sound se_rock"), 1);
}

TEST_F(TheRockOfStage31, LandsOverTheHeroAndBurstsIntoEightFragments) {
    EXPECT_EQ(stage->getRock()->getPosition(), engine::Point(160, 556));
    // The rock's lower edge touches the top of the screen, 76 points below its position, so it
    // waits just out of sight.
    EXPECT_EQ(stage->getRock()->boundingBox().getMinY(), 480);
    const engine::Point heroAt = stage->getHero()->getPosition();
    EXPECT_EQ(heroAt, engine::Point(160, 190));
    swipes({U, U, D, D, L, R, L, R});
    frames(1);
    // (312 - 28) / 960 s: eighteen frames.
    frames(17);
    // Eighteen frames have run and the landing is not heard yet; two more bring it, with the rock
    // at 244, 312 points below its start.
    EXPECT_EQ(countEvents("sound se_rock"), 0);
    frames(2);
    EXPECT_EQ(countEvents("sound se_rock"), 1);
    EXPECT_EQ(stage->getRock()->getPosition(), engine::Point(160, 244));
    frames(30);
    const std::vector<Landing> burst = landings();
    ASSERT_EQ(burst.size(), static_cast<size_t>(Stage31::kFragmentCount));
    for (const Landing& l : burst) {
        // Distance from 76 across in the rock's own coordinates. Fragments land between half and
        // one and a half times 76 to either side, that is 38 to 114, so none comes down near the
        // middle.
        const float dx = l.position.x - 76;
        EXPECT_GE(std::abs(dx), 38 - 1e-3);
        EXPECT_LE(std::abs(dx), 114 + 1e-3);
        EXPECT_GE(l.position.y, -16 - 1e-3);
        EXPECT_LE(l.position.y, 32 + 1e-3);
        // Fragments that land higher up go behind the rock and the others in front of it.
        EXPECT_EQ(l.z, l.position.y > 0 ? -1 : 1);
    }
    EXPECT_EQ(stage->getHero()->getPosition(), heroAt);
    EXPECT_TRUE(stage->getHero()->isVisible());
    ASSERT_TRUE(framesUntilCleared(stage, 150));
}

TEST_F(TheRockOfStage31, TheSameSeedBurstsTheSameWay) {
    // Both generators need the same seed before each burst; leaving one out could let the two runs
    // differ.
    srand48(7);
    init_genrand(7);
    // Called directly, which skips the fall, so nothing else has to happen between seeding and
    // bursting.
    stage->addRockFragment();
    frames(40);
    const std::vector<Landing> first = landings();
    stage->removeFromParent();
    stage = play<Stage31>();
    srand48(7);
    init_genrand(7);
    stage->addRockFragment();
    frames(40);
    EXPECT_EQ(landings(), first);
}

TEST_F(TheRockOfStage31, RealSwipesOnTheScreenAreHeard) {
    // No move is sent between touching down and lifting: the whole way shows only in the ending
    // touch, three frames later.
    auto drag = [this](engine::Point from, engine::Point to) {
        touch(Phase::Began, 0, from.x, from.y);
        frames(3);
        touch(Phase::Ended, 0, to.x, to.y);
        frames(1);
    };
    // Up is the larger y, so low to high is an up swipe; each drag covers 150 points along one
    // axis.
    const engine::Point low{160, 150}, high{160, 300}, left{100, 250}, right{250, 250};
    drag(low, high);
    drag(low, high);
    drag(high, low);
    drag(high, low);
    drag(right, left);
    drag(left, right);
    drag(right, left);
    drag(left, right);
    EXPECT_EQ(stage->state, Stage31::kStateRockFalling);
}
