/*
 * Drags the bolt of the seventh stage with a simulated finger, taps the lever it frees and follows
 * the weight down onto the hero. The stage remembers the touch that began on the bolt, and only
 * that touch may move it. Sliding the bolt far enough left changes the phase and enables the
 * lever, whose single use starts the fall. After the impact the hero is flattened and the layer
 * holding both backgrounds shakes until it is back at its origin.
 */
#include <algorithm>
#include <initializer_list>

#include "engine/scene/layer.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage07/stage07.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;
using Phase = engine::TouchDispatcher::Phase;

namespace {
constexpr engine::Point kBolt{72, 120};
// The part of the lever the bolt does not cover once it is open.
constexpr engine::Point kLever{76, 108};
}  // namespace

class TheBoltOfStage7 : public StagePlayTest {
  protected:
    // Finger 0 down at `from`, one move per point of `path`, then up where it ended.
    void drag(engine::Point from, std::initializer_list<engine::Point> path) {
        touch(Phase::Began, 0, from.x, from.y);
        frames(1);
        // With an empty path the finger lifts where it went down.
        engine::Point at = from;
        for (engine::Point p : path) {
            touch(Phase::Moved, 0, p.x, p.y);
            frames(1);
            at = p;
        }
        touch(Phase::Ended, 0, at.x, at.y);
        frames(1);
    }
    // 40 is far enough to free the lever, whereas 41 is not.
    void openTheBolt() { drag(kBolt, {{60, 120}, {40, 120}}); }
    float boltX(const Stage7* stage) const { return stage->getBolt()->getPositionX(); }
};

TEST_F(TheBoltOfStage7, LocksTheLeverHiddenBehindItBesideTheHero) {
    Stage7* stage = play<Stage7>();
    EXPECT_EQ(stage->getBolt()->getPosition(), kBolt);
    EXPECT_FALSE(stage->getLever()->isEnabled());
    EXPECT_EQ(stage->getLever()->boundingBox(), engine::Rect(56, 96, 32, 25));
    // The closed bolt covers the very point the tests tap to use the lever.
    EXPECT_TRUE(stage->getBolt()->boundingBox().containsPoint(kLever));
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(160, 190));
    // Both backgrounds hang in one layer, so moving that layer shakes them together.
    EXPECT_EQ(stage->getUpperBackground()->getParent(), stage->getBackgroundLayer());
    EXPECT_EQ(stage->getLowerBackground()->getParent(), stage->getBackgroundLayer());
}

TEST_F(TheBoltOfStage7, SlidesOnlySidewaysAndNeverRightOfWhereItLocks) {
    Stage7* stage = play<Stage7>();
    touch(Phase::Began, 0, 70, 130);
    frames(1);
    touch(Phase::Moved, 0, 55, 200);
    frames(1);
    // The bolt takes the x of the finger itself: the touch began at 70, two points left of the
    // centre, yet a move to 55 puts the bolt at 55 and not 57. The finger's y is ignored.
    EXPECT_EQ(stage->getBolt()->getPosition(), engine::Point(55, 120));
    touch(Phase::Moved, 0, 100, 100);
    frames(1);
    // A move to the right of the locked place is dropped, not clamped, so the bolt stays at 55
    // instead of going to 72.
    EXPECT_EQ(boltX(stage), 55);
    touch(Phase::Moved, 0, 72, 100);
    frames(1);
    EXPECT_EQ(boltX(stage), 72);
    touch(Phase::Moved, 0, 41, 100);
    frames(1);
    EXPECT_EQ(boltX(stage), 41);
    EXPECT_EQ(stage->phase, Stage7::kPhaseBoltLocked);
    EXPECT_FALSE(stage->getLever()->isEnabled());
    touch(Phase::Moved, 0, 10, 100);
    frames(1);
    // To the left the position is clamped: a finger at 10 leaves the bolt at its open place.
    EXPECT_EQ(boltX(stage), Stage7::kBoltOpenX);
    EXPECT_EQ(stage->phase, Stage7::kPhaseLeverFree);
    EXPECT_TRUE(stage->getLever()->isEnabled());
    touch(Phase::Ended, 0, 10, 100);
    frames(1);
}

TEST_F(TheBoltOfStage7, ALockedLeverAndTouchesBesideTheBoltDoNothing) {
    Stage7* stage = play<Stage7>();
    tap(kLever.x, kLever.y);
    // Crosses the bolt but starts beside it, and where the touch begins decides whether it holds
    // the bolt.
    drag({120, 120}, {{60, 120}, {20, 120}});
    drag({72, 90}, {{20, 90}});
    EXPECT_EQ(stage->getBolt()->getPosition(), kBolt);
    EXPECT_EQ(stage->phase, Stage7::kPhaseBoltLocked);
    EXPECT_EQ(countEvents("sound se_button"), 0);
}

// A drag that ended on the bolt leaves nothing behind for the next finger.
TEST_F(TheBoltOfStage7, ADragBesideTheBoltAfterOneOnItEndedMovesNothing) {
    Stage7* stage = play<Stage7>();
    drag(kBolt, {{60, 120}});
    ASSERT_EQ(boltX(stage), 60);
    EXPECT_EQ(stage->getBoltTouch(), nullptr);
    // Were the ended touch still remembered, these moves would carry the bolt to its open place.
    drag({120, 120}, {{50, 120}, {20, 120}});
    EXPECT_EQ(boltX(stage), 60);
    EXPECT_EQ(stage->phase, Stage7::kPhaseBoltLocked);
}

TEST_F(TheBoltOfStage7, ACancelledDragOnTheBoltIsForgottenToo) {
    Stage7* stage = play<Stage7>();
    touch(Phase::Began, 0, kBolt.x, kBolt.y);
    frames(1);
    touch(Phase::Moved, 0, 64, 120);
    frames(1);
    touch(Phase::Cancelled, 0, 64, 120);
    frames(1);
    EXPECT_EQ(stage->getBoltTouch(), nullptr);
    drag({120, 120}, {{20, 120}});
    // The bolt stays where the cancelled drag had brought it and does not spring back.
    EXPECT_EQ(boltX(stage), 64);
}

TEST_F(TheBoltOfStage7, OnceTheLeverIsFreeTheBoltStaysOpen) {
    Stage7* stage = play<Stage7>();
    openTheBolt();
    ASSERT_EQ(stage->phase, Stage7::kPhaseLeverFree);
    drag({40, 120}, {{60, 120}, {70, 120}});
    EXPECT_EQ(boltX(stage), Stage7::kBoltOpenX);
}

TEST_F(TheBoltOfStage7, TheFreeLeverDropsTheWeightOnceAndTheFlattenedHeroClearsTheStage) {
    Stage7* stage = play<Stage7>();
    openTheBolt();
    tap(kLever.x, kLever.y);
    EXPECT_EQ(countEvents("sound se_button"), 1);
    EXPECT_EQ(stage->phase, Stage7::kPhaseWeightFalling);
    EXPECT_FALSE(stage->getLever()->isEnabled());
    EXPECT_EQ(stage->getLever()->getSelectedIndex(), 1u);
    tap(kLever.x, kLever.y);
    EXPECT_EQ(countEvents("sound se_button"), 1);

    // 0.25 s, then 424 / 960 s of fall.
    frames(40);
    // Two taps of two frames and the 40 above make 44 frames, past the 15 + 26.5 = 41.5 of delay
    // and fall.
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    EXPECT_EQ(countEvents("sound se_rock"), 1);
    frames(6);
    EXPECT_EQ(stage->phase, Stage7::kPhaseFlattening);
    EXPECT_GT(stage->getShakeTimeLeft(), 0);
    frames(14);
    // Only the height shrinks to nothing; the width is kept, so he is pressed flat and not scaled
    // away.
    EXPECT_EQ(stage->getHero()->getScaleY(), 0);
    EXPECT_EQ(stage->getHero()->getScaleX(), 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    ASSERT_TRUE(framesUntilCleared(stage, 30));
    EXPECT_EQ(stage->getBackgroundLayer()->getPosition(), engine::PointZero);
    EXPECT_EQ(countEvents("sound se_fall"), 1);
}

TEST_F(TheBoltOfStage7, TheImpactShakesTheBackgroundsDownThreeTimes) {
    Stage7* stage = play<Stage7>();
    openTheBolt();
    tap(kLever.x, kLever.y);
    while (stage->getShakeTimeLeft() == 0) frames(1);
    engine::Layer* backgrounds = stage->getBackgroundLayer();
    float deepest = 0, previous = 0, beforePrevious = 0;
    int bounces = 0;
    while (stage->getShakeTimeLeft() > 0) {
        frames(1);
        const float y = backgrounds->getPositionY();
        // The shake only pushes the layer down from its origin, never above it.
        EXPECT_LE(y, 0);
        deepest = std::min(deepest, y);
        // Counts a low point once the layer rises again. With 0, -10, -20, -12 the last sample
        // finds -20 below both its neighbours.
        if (previous < beforePrevious && previous < y) ++bounces;
        // Shifted in this order, or both would hold the newest sample and no low point would be
        // found.
        beforePrevious = previous;
        previous = y;
    }
    EXPECT_EQ(bounces, 3);
    EXPECT_LT(deepest, -20);
    EXPECT_GE(deepest, -30);
    EXPECT_EQ(backgrounds->getPosition(), engine::PointZero);
}
