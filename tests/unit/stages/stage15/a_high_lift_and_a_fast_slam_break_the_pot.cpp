/*
 * Lifts and drops the pot of stage 15 with a scripted finger and checks when it breaks and what
 * follows. The fixture moves the finger once a frame, so the distance and the frame count of a
 * move set its speed. The tests cover the limits of height and speed, the drag itself, the break
 * up to the collected item, and the velocity tracker with its clock.
 */
#include "engine/base/clock.h"
#include "engine/scene/menu_item.h"
#include "game/stages/common/hero.h"
#include "game/util/velocity_tracker.h"
#include "stage15_test.h"

namespace {
const engine::Rect kPotRect{352, 0, 40, 48};
const engine::Rect kPotBrokenRect{296, 0, 48, 48};
}  // namespace

using ThePotOfStage15 = Stage15Test;

TEST_F(ThePotOfStage15, StandsAtTheRightOfTheBoxAndTheHero) {
    start();
    EXPECT_EQ(stage->getPotRestPosition(), engine::Point(kPotX, kRestY));
    EXPECT_EQ(stage->getPot()->getPosition(), engine::Point(kPotX, kRestY));
    // The pot's position is 10 points above the bottom of its box (98 against 88) and halfway
    // across it (272 + 20 = 292).
    EXPECT_EQ(stage->getPot()->boundingBox(), engine::Rect(272, 88, 40, 48));
    EXPECT_EQ(stage->getPot()->getTextureRect(), kPotRect) << "the whole pot";
    EXPECT_EQ(stage->getBox()->getPosition(), engine::Point(kBoxX, kBoxY));
    EXPECT_EQ(stage->getHero()->boundingBox(), engine::Rect(132, 148, 56, 64));
}

TEST_F(ThePotOfStage15, BreaksOnlyOnAFastSlamFromAboveHisLiftLine) {
    struct Case {
        const char* what;
        float top;
        int dropFrames;
        float bottom;
        bool breaks;
    };
    // The line is 160 points above the rest, at 98 + 160 = 258, and has to be passed: 259 breaks
    // the pot and 258 does not. A drop from 320 to 80 in 6 frames runs at 2400 points a second,
    // while the same drop in 60 frames runs at 240 and is too slow. The last case is fast enough
    // but ends at 110, short of the rest at 98.
    const Case cases[] = {
        {"a slam in a tenth of a second from 320", 320, 6, 80, true},
        {"a slam from just above the line", 259, 6, 80, true},
        {"a slam from the highest the pot goes", 400, 8, 80, true},
        {"a slam from the line itself", 258, 6, 80, false},
        {"a slam from 152 above the rest", 250, 6, 80, false},
        {"a slow lowering over two seconds", 320, 120, 80, false},
        {"a lowering over a second", 320, 60, 80, false},
        {"a slam that stops 12 above the rest", 320, 6, 110, false},
    };
    for (const Case& c : cases) {
        start();
        liftAndDrop(c.top, c.dropFrames, c.bottom);
        EXPECT_EQ(potBroken(), c.breaks) << c.what;
        EXPECT_EQ(countEvents("sound se_pot"), c.breaks ? 1 : 0) << c.what;
        stage->removeFromParent();
    }
}

TEST_F(ThePotOfStage15, FollowsTheFingerOnceItHasMoved40PointsUpAndNoHigherThan240AboveItsRest) {
    start();
    grab();
    // The grab is at 110, so 150 is exactly 40 points up and does not start the drag yet; 151
    // does.
    moveTo(150, 4);
    EXPECT_FALSE(stage->isDragStarted());
    EXPECT_EQ(stage->getPot()->getPositionY(), kRestY);
    moveTo(151, 1);
    EXPECT_TRUE(stage->isDragStarted());
    EXPECT_EQ(stage->getPot()->getPositionY(), 151);
    EXPECT_FALSE(stage->isLiftedHigh());
    moveTo(420, 20);
    EXPECT_TRUE(stage->isLiftedHigh());
    // The finger is at 420, but the pot stops at 98 + 240 = 338.
    EXPECT_EQ(stage->getPot()->getPositionY(), kRestY + Stage15::kLiftLimit);
    // The way down is clamped too: the finger ends at 60 and the pot stays at 98. At 6 points a
    // frame this is too slow to break it.
    moveTo(60, 60);
    EXPECT_EQ(stage->getPot()->getPositionY(), kRestY);
    EXPECT_FALSE(potBroken());
}

TEST_F(ThePotOfStage15, BreaksAtItsRestAndFreesATwinkleThatGivesItem0) {
    start();
    grab();
    moveTo(320, 30);
    frames(10);
    // The finger passes the rest only on the last of the six frames, so the break comes there,
    // while the pot is still held.
    moveTo(80, 6);
    ASSERT_TRUE(potBroken());
    EXPECT_EQ(stage->phase, Stage15::kPhaseWaitingForTheBox);
    EXPECT_EQ(stage->getPot()->getPosition(), engine::Point(kPotX, kRestY));
    EXPECT_EQ(stage->getPot()->getTextureRect(), kPotBrokenRect);
    release();
    // With the frame of the release this makes 30, half a second in which the broken pot stays
    // fully opaque. It then dims to 128 and is hidden.
    frames(29);
    EXPECT_TRUE(stage->getPot()->isVisible());
    EXPECT_EQ(stage->getPot()->getOpacity(), 255);
    frames(21);
    EXPECT_EQ(stage->getPot()->getOpacity(), 128);
    frames(2);
    EXPECT_FALSE(stage->getPot()->isVisible());

    ASSERT_NE(twinkle(), nullptr);
    EXPECT_EQ(twinkle()->getPosition(), engine::Point(kTwinkleX, kTwinkleY));
    tap(kTwinkleX, kTwinkleY);
    EXPECT_EQ(twinkle(), nullptr);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), Stage15::kItemId);
}

// The host may run the engine clock on real time (a window, a phone); the slam is judged on the
// game's frames all the same, so a test that steps frames faster than real time still sees the
// speeds of its script.
TEST_F(ThePotOfStage15, JudgesTheSlamOnGameTimeWhateverClockTheHostRuns) {
    struct ClockOnRealTime {
        ClockOnRealTime() { engine::Clock::useRealTime(); }
        // Restoring the fixed step in the destructor keeps the real-time clock from leaking into
        // later tests, even when this one returns early.
        ~ClockOnRealTime() { engine::Clock::useFixedStep(); }
    } realTime;
    start();
    // On game time this is 2 points a frame, or 120 a second. Measured on real time, frames
    // stepped quickly could make it look like a slam.
    liftAndDrop(320, 120);
    EXPECT_FALSE(potBroken());
    liftAndDrop(320, 6);
    EXPECT_TRUE(potBroken());
}

TEST_F(ThePotOfStage15, TracksItsFingerOverTheLastSixthOfASecond) {
    start();
    grab();
    moveTo(320, 30);
    frames(10);
    EXPECT_EQ(stage->getVelocityTracker()->getAverageVelocity(), engine::PointZero);
    moveTo(290, 3);
    // Three moves of 10 points: only the step after the second one counts, over 1/6 s.
    EXPECT_FLOAT_EQ(stage->getVelocityTracker()->getAverageVelocity().y, -60);
    moveTo(200, 9);
    // Nine steps of 10 points over 1/6 s give 90 × 6 = 540, a little under the finger's true 600
    // points a second.
    EXPECT_FLOAT_EQ(stage->getVelocityTracker()->getAverageVelocity().y, -540);
    frames(11);
    EXPECT_EQ(stage->getVelocityTracker()->getAverageVelocity(), engine::PointZero);
}
