/*
 * Holds the measuring button for a set number of frames, then checks the state the stage went to,
 * the scale of its meter and the sounds it logged. A press of up to three frames fills the meter
 * and drops the hero; a longer one fills it only in part and play goes on. Whole presses go
 * through one helper, while the tests of sliding and of a second finger send the touch phases one
 * by one, with frames run between them.
 */
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage34/stage34.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;
using Phase = engine::TouchDispatcher::Phase;

namespace {
constexpr float kButtonX = 48, kButtonY = 216;
const engine::Rect kTrapdoorOpen{144, 32, 72, 48};
// The meter's fill takes six frames.
constexpr int kFillFrames = 6;
}  // namespace

class TheMeasuringButtonOfStage34 : public StagePlayTest {
  protected:
    // The hold lasts exactly frameCount frames, since the touch begins before the first of them
    // and ends after the last. The frame after the release lets the stage act on it before a test
    // looks.
    void press(int frameCount, int finger = 0) {
        touch(Phase::Began, finger, kButtonX, kButtonY);
        frames(frameCount);
        touch(Phase::Ended, finger, kButtonX, kButtonY);
        frames(1);
    }
    float meter(const Stage34* stage) const { return stage->getMeterBar()->getScaleX(); }
};

TEST_F(TheMeasuringButtonOfStage34, JudgesEachPressByItsLengthInFrames) {
    struct Case {
        int frames;
        bool clears;
        float rate;
    };
    // From 4 to 60 frames the rate falls in a straight line, 0.1 + (60 - frames) / 70: 4 frames
    // give 0.1 + 56/70 = 0.9 and 30 give 0.5286. Beyond 60 it stays at 0.1.
    const Case cases[] = {
        {1, true, 1},         {2, true, 1},         {3, true, 1},      {4, false, 0.9f},
        {30, false, 0.5286f}, {59, false, 0.1143f}, {60, false, 0.1f}, {300, false, 0.1f},
    };
    Stage34* stage = nullptr;
    for (const Case& c : cases) {
        // The last stage must go first, or two of them would stand under the same touches.
        if (stage) stage->removeFromParent();
        stage = play<Stage34>();
        press(c.frames);
        // A part-filled meter drains after its fill, so a longer wait would read less than the
        // rate.
        frames(kFillFrames);
        EXPECT_EQ(stage->state == Stage34::kStateFalling, c.clears) << c.frames;
        EXPECT_NEAR(meter(stage), Stage34::kMeterWidth * c.rate, 0.1f) << c.frames;
        EXPECT_EQ(countEvents("sound se_pinch"), 1) << c.frames;
        EXPECT_EQ(stage->getPressTime(), 0) << c.frames;
    }
}

TEST_F(TheMeasuringButtonOfStage34, AFullMeterStaysFullAndAPartOneDrains) {
    Stage34* full = play<Stage34>();
    press(3);
    frames(200);
    EXPECT_EQ(meter(full), Stage34::kMeterWidth);
    full->removeFromParent();

    Stage34* stage = play<Stage34>();
    press(4);
    frames(kFillFrames);
    EXPECT_NEAR(meter(stage), Stage34::kMeterWidth * 0.9f, 0.1f);
    // Draining 0.9 of the width in 1.35 s, 81 frames, means a full width would take 1.5 s. After
    // 78 frames a little is left; six more pass the end.
    frames(78);  // 1.35 s of draining, less a frame
    EXPECT_GT(meter(stage), 0);
    frames(6);
    EXPECT_NEAR(meter(stage), 0, 1e-3);
}

TEST_F(TheMeasuringButtonOfStage34, ThreeFramesOpenTheTrapdoorAndDropTheMaidenBehindTheFloor) {
    Stage34* stage = play<Stage34>();
    Hero* hero = stage->getHero();
    EXPECT_EQ(hero->getPosition(), engine::Point(160, 220));
    press(3);
    ASSERT_EQ(stage->state, Stage34::kStateFalling);
    frames(15);
    EXPECT_EQ(stage->getTrapdoor()->getTextureRect(), kTrapdoorOpen);
    EXPECT_EQ(countEvents("sound se_pit"), 1);
    // Between the two backgrounds the hero shows in front of the upper one and is hidden by the
    // lower one as he drops.
    EXPECT_GT(hero->getZOrder(), stage->getUpperBackground()->getZOrder());
    EXPECT_LT(hero->getZOrder(), stage->getLowerBackground()->getZOrder());
    ASSERT_TRUE(framesUntilCleared(stage, 120));
    EXPECT_EQ(hero->getPosition(), engine::Point(160, 220 - 256));
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
}

TEST_F(TheMeasuringButtonOfStage34, SlidingOffCancelsThePressAndTheNextStartsFromNothing) {
    Stage34* stage = play<Stage34>();
    touch(Phase::Began, 0, kButtonX, kButtonY);
    frames(10);
    // 60 points to the right of the middle is x 108, well past the button's right edge at 64 and
    // the margin around it.
    touch(Phase::Moved, 0, kButtonX + 60, kButtonY);
    frames(1);
    EXPECT_EQ(stage->getHoldingTouch(), nullptr);
    EXPECT_EQ(stage->getPressTime(), 0);
    touch(Phase::Ended, 0, kButtonX + 60, kButtonY);
    frames(kFillFrames);
    EXPECT_EQ(countEvents("sound se_pinch"), 0);
    EXPECT_EQ(meter(stage), 0);
    // Were the ten cancelled frames still counted, this press would come to 13 and not clear.
    press(3);
    EXPECT_EQ(stage->state, Stage34::kStateFalling);
}

TEST_F(TheMeasuringButtonOfStage34, AMoveWithinEightPointsOfTheButtonKeepsThePress) {
    Stage34* stage = play<Stage34>();
    touch(Phase::Began, 0, kButtonX, kButtonY);
    frames(1);
    // The button's right edge is at 32 + 32 = 64, so x 71 is 7 points outside it, one short of the
    // limit.
    touch(Phase::Moved, 0, 32 + 32 + 7, kButtonY);
    frames(1);
    EXPECT_NE(stage->getHoldingTouch(), nullptr);
    EXPECT_FLOAT_EQ(stage->getPressTime(), 2 / 60.0f);
}

TEST_F(TheMeasuringButtonOfStage34, OnlyTheFingerThatHoldsTheButtonEndsThePress) {
    Stage34* stage = play<Stage34>();
    touch(Phase::Began, 0, kButtonX, kButtonY);
    frames(1);
    // The second finger takes over the hold, so lifting the first one neither sounds nor ends
    // anything.
    touch(Phase::Began, 1, kButtonX + 4, kButtonY);
    frames(1);
    touch(Phase::Ended, 0, kButtonX, kButtonY);
    frames(1);
    EXPECT_EQ(countEvents("sound se_pinch"), 0);
    EXPECT_NE(stage->getHoldingTouch(), nullptr);
    // A cancelled touch ends the press just as a lifted one does. Even counted from the first
    // finger the hold is three frames, so it still clears.
    touch(Phase::Cancelled, 1, kButtonX + 4, kButtonY);
    frames(1);
    EXPECT_EQ(countEvents("sound se_pinch"), 1);
    EXPECT_EQ(stage->getHoldingTouch(), nullptr);
    EXPECT_EQ(stage->state, Stage34::kStateFalling);
}

TEST_F(TheMeasuringButtonOfStage34, TheOtherButtonsOnlyClickAndOnlyWhilePlayed) {
    Stage34* stage = play<Stage34>();
    tap(160, 120);
    tap(272, 216);
    EXPECT_EQ(countEvents("sound se_button"), 2);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    press(1);
    ASSERT_EQ(stage->state, Stage34::kStateFalling);
    tap(160, 120);
    tap(272, 216);
    press(1);
    // One click more than the two above, for the measuring press that cleared; once the hero
    // falls, all three buttons are dead.
    EXPECT_EQ(countEvents("sound se_button"), 3);
    EXPECT_EQ(countEvents("sound se_pinch"), 1);
}
