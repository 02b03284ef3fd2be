/*
 * Plays stage 23 with taps and drags and checks how the three dials, the strike and the covers
 * behave. A tap moves a dial on by one digit; when the dials read 2-5-6 the stage is struck, then
 * faded, then cleared, and the dials stay as they are. Rubbing runs beside that path: it takes
 * opacity from a cover by the distance rubbed over it and changes neither digits nor state. Each
 * test plays its own stage, so taps are counted from 8-8-8.
 */
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage23/stage23.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;
using Phase = engine::TouchDispatcher::Phase;

namespace {
constexpr engine::Point kDials[] = {{92, 128}, {164, 128}, {236, 128}};
// The digits lie in one row of the texture, 16 points apart: 8 is at x 352 + 16 * 8 = 480.
engine::Rect digitRect(int d) {
    return {352.0f + 16.0f * static_cast<float>(d), 296, 16, 16};
}
}  // namespace

class TheDialsOfStage23 : public StagePlayTest {
  protected:
    void turn(int k, int times) {
        for (int i = 0; i < times; ++i) tap(kDials[k].x, kDials[k].y);
    }
    // One finger rubbing left and right along a row, `passes` strokes of 80 points from `left`,
    // in steps of 10.
    void rub(float left, float y, int passes) {
        touch(Phase::Began, 1, left, y);
        frames(1);
        for (int pass = 0; pass < passes; ++pass) {
            for (int step = 1; step <= 8; ++step) {
                // Even passes run right and odd ones back, so the finger never jumps between
                // strokes: from left 37 it goes 47 to 117, then 107 to 37.
                const float x = pass % 2 == 0 ? left + 10.0f * step : left + 80 - 10.0f * step;
                touch(Phase::Moved, 1, x, y);
                frames(1);
            }
        }
        // After an odd number of passes the finger is at the right end, yet it lifts at `left`;
        // the distances expected below leave no room for that jump.
        touch(Phase::Ended, 1, left, y);
        frames(1);
    }
};

TEST_F(TheDialsOfStage23, StartAt8WithTheirDigitsOverThemAndWrapFrom9To0) {
    Stage23* stage = play<Stage23>();
    for (int k = 0; k < Stage23::kDialCount; ++k) {
        engine::Sprite* digit = stage->getDigit(k);
        EXPECT_EQ(digit->getTag(), 8);
        EXPECT_EQ(digit->getTextureRect(), digitRect(8));
        EXPECT_EQ(digit->getParent(), stage->getDial(k));
        const engine::Point centre = digit->convertToWorldSpace(engine::Point(8, 8));
        EXPECT_EQ(centre, engine::Point(kDials[k].x - 3, kDials[k].y + 7));
    }
    for (int expected : {9, 0, 1}) {
        turn(0, 1);
        EXPECT_EQ(stage->getDigit(0)->getTag(), expected);
        EXPECT_EQ(stage->getDigit(0)->getTextureRect(), digitRect(expected));
    }
    EXPECT_EQ(countEvents("sound se_button"), 3);
}

TEST_F(TheDialsOfStage23, StrikeAt2_5_6UnderTheCoversAndTurnNoMoreAfterwards) {
    Stage23* stage = play<Stage23>();
    // From 8, digit 2 is four taps away (9, 0, 1, 2), 5 is seven and 6 is eight; the last dial
    // stops one short first, to show that two right digits are not enough.
    turn(0, 4);
    turn(1, 7);
    turn(2, 7);
    EXPECT_EQ(stage->state, Stage23::kStatePlaying);
    turn(2, 1);
    EXPECT_EQ(stage->state, Stage23::kStateStruck);
    EXPECT_EQ(countEvents("sound se_thunder"), 1);
    for (int k = 0; k < Stage23::kDialCount; ++k) {
        EXPECT_EQ(stage->getCover(k)->getOpacity(), 255);
    }
    turn(0, 2);
    turn(2, 1);
    // Only the 4 + 7 + 8 = 19 taps up to the strike sound; the three after it are silent and leave
    // the digits at 2 and 6.
    EXPECT_EQ(countEvents("sound se_button"), 19);
    EXPECT_EQ(stage->getDigit(0)->getTag(), 2);
    EXPECT_EQ(stage->getDigit(2)->getTag(), 6);

    Hero* hero = stage->getHero();
    ASSERT_TRUE(framesUntilCleared(stage, 60 * 5));
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(countEvents("sound se_thunder"), 1);
    EXPECT_EQ(hero->getTextureRect(), Hero::kFallenRect);
    EXPECT_FALSE(hero->isVisible());
}

TEST_F(TheDialsOfStage23, TakeTheBoltThenTheFadeThenASecondBeforeTheClear) {
    Stage23* stage = play<Stage23>();
    turn(0, 4);
    turn(1, 7);
    turn(2, 8);
    // The bolt lasts 1 s; then 0.1 s, 0.4 s and the 1 s fade.
    frames(145);
    // The steps add up to 2.5 s, or 150 frames, so 145 falls just before the change of state and
    // 155 just after it.
    EXPECT_EQ(stage->state, Stage23::kStateStruck);
    frames(10);
    EXPECT_EQ(stage->state, Stage23::kStateFaded);
    frames(55);
    EXPECT_EQ(stage->state, Stage23::kStateFaded);
    ASSERT_TRUE(framesUntilCleared(stage, 10));
}

TEST_F(TheDialsOfStage23, RubbingWearsACoverAwayOver512PointsAndLeavesTheOthers) {
    Stage23* stage = play<Stage23>();
    // The first cover spans x 61 to 93: of each 80-point stroke, the four 10-point steps that
    // touch it count.
    rub(37, 380, 1);
    EXPECT_FLOAT_EQ(stage->getRubbedDistance(0), 40);
    EXPECT_EQ(stage->getCover(0)->getOpacity(), 235);  // 255 - 40/512 of 255, truncated
    EXPECT_EQ(stage->getCover(1)->getOpacity(), 255);
    EXPECT_EQ(stage->getCover(2)->getOpacity(), 255);
    rub(37, 380, 11);
    EXPECT_FLOAT_EQ(stage->getRubbedDistance(0), 480);
    EXPECT_EQ(stage->getCover(0)->getOpacity(), 15);
    rub(37, 380, 1);
    // Thirteen strokes make 520 points, past the full 512, and the opacity has to stop at 0 rather
    // than go below it.
    EXPECT_EQ(stage->getCover(0)->getOpacity(), 0);
    rub(37, 380, 1);
    EXPECT_EQ(stage->getCover(0)->getOpacity(), 0);
    EXPECT_EQ(stage->getRubbedDistance(1), 0);
    for (int k = 0; k < Stage23::kDialCount; ++k) EXPECT_EQ(stage->getDigit(k)->getTag(), 8);
    EXPECT_EQ(stage->state, Stage23::kStatePlaying);
}
