/*
 * Shrinks the giant hero by pinching until he drops into the hole. Some tests hand pinch steps
 * straight to the stage, which gives exact counts; others move two fingers frame by frame, so that
 * the recognizer has to produce the same steps. Both routes must agree: 79 closing steps leave him
 * standing, the next one starts the fall, and opening steps change nothing.
 */
#include "engine/base/ref.h"
#include "engine/input/gestures/pinch_gesture_recognizer.h"
#include "engine/input/touch_dispatcher.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage13/stage13.h"
#include "support/stage_play_test.h"

namespace {
using Phase = engine::TouchDispatcher::Phase;
constexpr float kCentreX = 160, kY = 300;

class Stage13Test : public milkatos::test::StagePlayTest {
  protected:
    void SetUp() override {
        StagePlayTest::SetUp();
        stage = play<Stage13>();
        frames(1);
    }
    // Calls the stage's pinch handler directly, with no touches and no frames in between, so a
    // test can count steps exactly.
    void step(int type) { stage->didPinch(engine::create<engine::Pinch>(type)); }
    float scale() const { return stage->getHero()->getScale(); }

    // Two fingers `from` points apart about the centre, each moving 1 point a frame until they
    // are `to` apart, then lifted.
    void pinch(float from, float to) {
        touch(Phase::Began, 0, kCentreX - from / 2, kY);
        touch(Phase::Began, 1, kCentreX + from / 2, kY);
        frames(1);
        const float way = to > from ? 1.0f : -1.0f;
        // Multiplying by `way` lets one condition serve both directions. Each finger moves 1
        // point, so the gap changes by 2 a frame: from 200 to 42 takes 79 frames.
        for (float d = from; (to - d) * way > 0;) {
            d += 2 * way;
            touch(Phase::Moved, 0, kCentreX - d / 2, kY);
            touch(Phase::Moved, 1, kCentreX + d / 2, kY);
            frames(1);
        }
        touch(Phase::Ended, 0, kCentreX - to / 2, kY);
        touch(Phase::Ended, 1, kCentreX + to / 2, kY);
        frames(1);
    }

    Stage13* stage = nullptr;
};
}  // namespace

TEST_F(Stage13Test, TheGiantStandsOnTheHolesMiddle) {
    const Hero* hero = stage->getHero();
    EXPECT_EQ(hero->getContentSize(), engine::Size(200, 208));
    EXPECT_EQ(hero->getPosition(), engine::Point(160, 184));
    EXPECT_FLOAT_EQ(hero->getAnchorPoint().x, 109.0f / 200);
    EXPECT_FLOAT_EQ(hero->getAnchorPoint().y, 16.0f / 208);
    EXPECT_FALSE(stage->getPinchRecognizer()->getCancelsTouchesInView());
}

TEST_F(Stage13Test, SeventyNineClosingStepsLeaveHimStandingAndTheEightiethDropsHim) {
    for (int i = 0; i < 79; ++i) step(engine::kPinchTypeClose);
    EXPECT_GT(scale(), 0.2f);
    // The numbers fit a factor of about 0.98 a step: 79 steps give about 0.203, and one more would
    // give about 0.199. The scale must nevertheless end at exactly 0.2, which is why the later
    // checks compare without a tolerance.
    EXPECT_NEAR(scale(), 0.2029f, 0.0005f);
    EXPECT_EQ(stage->phase, Stage13::kPhaseGiant);
    step(engine::kPinchTypeClose);
    EXPECT_EQ(stage->phase, Stage13::kPhaseFalling);
    EXPECT_EQ(scale(), 0.2f);
    EXPECT_EQ(stage->getHero()->getZOrder(), -2);

    // Pinches after the fall has begun are ignored.
    for (int i = 0; i < 10; ++i) step(engine::kPinchTypeClose);
    EXPECT_EQ(scale(), 0.2f);

    ASSERT_TRUE(framesUntilCleared(stage, 120));
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(160, 184 - 256));
}

TEST_F(Stage13Test, SpreadingStepsNeitherShrinkNorGrowHim) {
    for (int i = 0; i < 200; ++i) step(engine::kPinchTypeOpen);
    EXPECT_EQ(scale(), 1);
    for (int i = 0; i < 10; ++i) step(engine::kPinchTypeClose);
    const float shrunk = scale();
    for (int i = 0; i < 200; ++i) step(engine::kPinchTypeOpen);
    // Opening steps must not undo the ten closing ones either, so progress only ever goes one way.
    EXPECT_EQ(scale(), shrunk);
    EXPECT_EQ(stage->phase, Stage13::kPhaseGiant);
}

// One step per frame of closing fingers: 200 points down to 40 are 80 frames of 2 points.
TEST_F(Stage13Test, FingersClosingFrameByFrameBringHimDown) {
    pinch(200, 42);
    EXPECT_EQ(stage->phase, Stage13::kPhaseGiant);
    EXPECT_NEAR(scale(), 0.2029f, 0.0005f);
    // A gap going from 100 to 96 is two more closing steps, and the first of them is the
    // eightieth. Progress therefore has to survive lifting the fingers between two pinches.
    pinch(100, 96);
    EXPECT_GE(stage->phase, Stage13::kPhaseFalling);
    ASSERT_TRUE(framesUntilCleared(stage, 120));
}

TEST_F(Stage13Test, FingersSpreadingOrOneFingerAloneDoNothing) {
    pinch(40, 300);
    EXPECT_EQ(scale(), 1);
    touch(Phase::Began, 0, 100, kY);
    frames(1);
    for (float x = 100; x < 300; x += 4) {
        touch(Phase::Moved, 0, x, kY);
        frames(1);
    }
    touch(Phase::Ended, 0, 300, kY);
    frames(1);
    EXPECT_EQ(scale(), 1);
}
