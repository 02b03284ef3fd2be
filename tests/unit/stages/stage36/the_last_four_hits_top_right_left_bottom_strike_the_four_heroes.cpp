/*
 * Taps the four heroes in chosen orders and checks when the stage takes the order as the right one
 * and what the strike then does. Each hit goes into a history of four, and the stage compares that
 * history after the hit, so earlier hits do no harm once they have dropped out. A match starts the
 * bolts, after which touches are refused while the heroes fall, fade and vanish. Tests that need
 * to know whether a touch was claimed call onTouchBegan themselves, because a tap does not tell.
 */
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/input/touch.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage36/stage36.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;

namespace {
// Where each hero stands, by index: the middle of his picture.
const engine::Point kHeroCentres[] = {{160, 264}, {44, 192}, {276, 192}, {160, 128}};
// These index both kHeroCentres and getHeroAt, so the table above must keep the stage's own order
// of heroes: top, left, right, bottom.
constexpr int T = Stage36::kTop, L = Stage36::kLeft, R = Stage36::kRight, B = Stage36::kBottom;

// Takes a point with y counted from the bottom and turns it round for setTouchInfo, which is given
// y from the top of a 480-point screen: y 300 becomes 180. The touch is autoreleased, so callers
// keep it in a RefPtr.
engine::Touch* touchAt(engine::Point p) {
    auto* touch = new engine::Touch();
    touch->autorelease();
    touch->setTouchInfo(0, {p.x, 480 - p.y}, 480);
    return touch;
}
}  // namespace

class TheDiamondOfStage36 : public StagePlayTest {
  protected:
    void hit(std::initializer_list<int> heroes) {
        for (int i : heroes) tap(kHeroCentres[i].x, kHeroCentres[i].y);
    }
};

TEST_F(TheDiamondOfStage36, StandsInADiamondUnderItsMarks) {
    Stage36* stage = play<Stage36>();
    EXPECT_EQ(stage->getHero(), nullptr);
    for (int i = 0; i < Stage36::kHeroCount; ++i) {
        EXPECT_TRUE(stage->getHeroAt(i)->boundingBox().containsPoint(kHeroCentres[i])) << i;
    }
    // A box from (132, 232) with its middle at (160, 264) is 56 by 64 points; the bottom hero's
    // box gives the same size.
    EXPECT_EQ(stage->getHeroAt(T)->boundingBox().origin, engine::Point(132, 232));
    EXPECT_EQ(stage->getHeroAt(B)->boundingBox().origin, engine::Point(132, 96));
}

TEST_F(TheDiamondOfStage36, KeepsTheLastFourHitsNewestFirst) {
    Stage36* stage = play<Stage36>();
    hit({B, L, R, T, T, R});
    // Six hits leave four: the first two, B and L, have dropped out. The sounds below still count
    // all six, repeats included.
    EXPECT_EQ(std::vector<int>(stage->getTapHistory().begin(), stage->getTapHistory().end()),
              std::vector<int>({R, T, T, R}));
    EXPECT_EQ(countEvents("sound se_attack"), 6);
}

TEST_F(TheDiamondOfStage36, ClaimsTapsBetweenTheHeroesButRecordsNothing) {
    Stage36* stage = play<Stage36>();
    // This point lies left of the top hero's box, which starts at x 132, and above the left
    // hero's.
    engine::RefPtr<engine::Touch> between = touchAt({100, 300});
    EXPECT_TRUE(stage->onTouchBegan(between));
    EXPECT_TRUE(stage->getTapHistory().empty());
    EXPECT_EQ(countEvents("sound se_attack"), 0);
}

TEST_F(TheDiamondOfStage36, ClearsOnlyWhenTheLastFourAreTopRightLeftBottom) {
    struct Case {
        std::vector<int> hits;
        bool clears;
    };
    // Only the last four hits count. In the second case T, R, T, R, L, B ends the row, and the
    // broken start before the final four is no hindrance; in the fifth the last four are R, T, L,
    // B. Three hits are too few to match.
    const Case cases[] = {
        {{T, R, L, B}, true},     {{B, B, L, T, R, T, R, L, B}, true},  // any earlier hits
        {{R, L, B, B}, false},                                          // no top before them
        {{B, L, R, T}, false},                                          // backwards
        {{T, R, T, L, B}, false},                                       // a hit in between
        {{T, R, L}, false},       {{R, L, B}, false},
    };
    Stage36* stage = nullptr;
    for (const Case& c : cases) {
        if (stage) stage->removeFromParent();
        stage = play<Stage36>();
        for (int i : c.hits) tap(kHeroCentres[i].x, kHeroCentres[i].y);
        const bool struck = stage->state == Stage36::kStateStriking;
        EXPECT_EQ(struck, c.clears) << ::testing::PrintToString(c.hits);
        EXPECT_EQ(countEvents("sound se_thunder"), c.clears ? 1 : 0);
    }
}

TEST_F(TheDiamondOfStage36, IgnoresHitsOnceTheBoltsAreComing) {
    Stage36* stage = play<Stage36>();
    hit({T, R, L, B});
    ASSERT_EQ(stage->state, Stage36::kStateStriking);
    engine::RefPtr<engine::Touch> again = touchAt(kHeroCentres[B]);
    EXPECT_FALSE(stage->onTouchBegan(again));
    // The last four of these would strike again if they were recorded, so the counts below would
    // show it.
    hit({B, T, R, L, B});
    EXPECT_EQ(countEvents("sound se_attack"), 4);
    EXPECT_EQ(countEvents("sound se_thunder"), 1);
}

TEST_F(TheDiamondOfStage36, TheFourFallFadeAndVanishTogetherThenTheStageIsCleared) {
    Stage36* stage = play<Stage36>();
    hit({T, R, L, B});
    frames(60 + 6);  // the bolts' second, then the heroes' tenth of a second
    EXPECT_EQ(countEvents("sound se_hero_down"), 4);
    for (int i = 0; i < Stage36::kHeroCount; ++i) {
        EXPECT_EQ(stage->getHeroAt(i)->getTextureRect(), Hero::kFallenRect) << i;
    }
    for (int i = 0; i < 100 && stage->state != Stage36::kStateStruck; ++i) frames(1);
    ASSERT_EQ(stage->state, Stage36::kStateStruck);
    for (int i = 0; i < Stage36::kHeroCount; ++i) {
        EXPECT_FALSE(stage->getHeroAt(i)->isVisible()) << i;
        // The fade stops at half opacity and the hero is then hidden, so opacity alone would not
        // show that he is gone.
        EXPECT_EQ(stage->getHeroAt(i)->getOpacity(), 128) << i;
    }
    // A state event names the old state, then the new. Four heroes finish together, but the change
    // must come once; a second one would be logged as 3 3.
    EXPECT_EQ(countEvents("stage 36 state 2 3"), 1);
    EXPECT_EQ(countEvents("stage 36 state 3 3"), 0);
    ASSERT_TRUE(framesUntilCleared(stage, 40));
}

TEST_F(TheDiamondOfStage36, IsDeadBeforeTheStageStarts) {
    // Built and added by hand, because play would also start the stage.
    Stage36* stage = engine::create<Stage36>(host);
    host->addChild(stage);
    captureEvents();
    engine::RefPtr<engine::Touch> early = touchAt(kHeroCentres[T]);
    EXPECT_FALSE(stage->onTouchBegan(early));
    EXPECT_TRUE(stage->getTapHistory().empty());
}
