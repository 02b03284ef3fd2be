/*
 * Turns the device by setting accelerometer readings and watches the stage count the time spent
 * upside down. Holding it within thirty degrees for two seconds shows the needle and the hidden
 * sprite, and from there the hermit falls, fades and vanishes without further input. Leaving the
 * position earlier sets the count back to zero. The readings stay in force until the next one is
 * set, so each test first chooses a position and then lets frames run.
 */
#include <cmath>

#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage30/stage30.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;

namespace {
// Gravity turned `degrees` away from upside down, within the screen's plane.
void leanFromUpsideDown(double degrees) {
    // 0 degrees gives (0, 1, 0), 90 gives (1, 0, 0) and 180 gives (0, -1, 0), the device held
    // upright.
    const double r = degrees * M_PI / 180;
    engine::Director::shared().setAccelerometerReading(std::sin(r), std::cos(r), 0);
}
void upsideDown() {
    leanFromUpsideDown(0);
}
void lieFlat() {
    // All of gravity goes into z, leaving nothing within the screen's plane to count as upside
    // down.
    engine::Director::shared().setAccelerometerReading(0, 0, -1);
}
}  // namespace

class TheHermitOfStage30 : public StagePlayTest {
  protected:
    void SetUp() override {
        StagePlayTest::SetUp();
        stage = play<Stage30>();
    }
    Stage30* stage = nullptr;
};

TEST_F(TheHermitOfStage30, CountsOnlyWithinThirtyDegreesOfUpsideDown) {
    struct Case {
        double degrees;
        bool counts;
    };
    const Case cases[] = {{0, true},    {25, true},  {-28, true}, {33, false},
                          {-35, false}, {90, false}, {180, false}};
    for (const Case& c : cases) {
        // Two seconds lying flat bring the count back to zero, so no case inherits time from the
        // one before it.
        lieFlat();
        frames(120);
        ASSERT_EQ(stage->getUpsideDownTime(), 0) << c.degrees;
        leanFromUpsideDown(c.degrees);
        frames(60);
        // After a full second, half a second is asked for, which leaves room for the reading to
        // take effect late. 25 and -28 degrees count while 33 and -35 do not.
        EXPECT_EQ(stage->getUpsideDownTime() > 0.5f, c.counts) << c.degrees;
    }
    // Seven cases of one second each never add up to the two needed, because of the resets between
    // them.
    EXPECT_EQ(stage->phase, Stage30::kPhaseWaiting);
}

TEST_F(TheHermitOfStage30, TurningBackBeforeTwoSecondsStartsTheCountAgain) {
    lieFlat();
    frames(30);
    upsideDown();
    // 110 frames are 1.83 s. Both holds together would pass two seconds, so the stage can only
    // still be waiting if the count really began again.
    frames(110);
    const float held = stage->getUpsideDownTime();
    EXPECT_GT(held, 1.5f);
    lieFlat();
    frames(30);
    EXPECT_EQ(stage->getUpsideDownTime(), 0);
    upsideDown();
    frames(110);
    EXPECT_NEAR(stage->getUpsideDownTime(), held, 1e-5);
    EXPECT_EQ(stage->phase, Stage30::kPhaseWaiting);
    EXPECT_FALSE(stage->getNeedle()->isVisible());
}

TEST_F(TheHermitOfStage30, CountsNothingBeforeTheFirstSample) {
    // No reading has been set here, and over three seconds without one must not count as upside
    // down.
    frames(200);
    EXPECT_EQ(stage->getUpsideDownTime(), 0);
    EXPECT_EQ(stage->phase, Stage30::kPhaseWaiting);
}

TEST_F(TheHermitOfStage30, TwoSecondsRevealTheNeedleThenTheHermitFallsFadesAndVanishes) {
    Hero* hero = stage->getHero();
    EXPECT_EQ(hero->getPosition(), engine::Point(160, 198));
    EXPECT_FALSE(stage->getNeedle()->isVisible());
    EXPECT_FALSE(stage->getHiddenSprite()->isVisible());
    upsideDown();
    // Stops on the very frame of the sound, so the 29 and 2 frames below are measured from it and
    // enclose a delay of half a second.
    for (int i = 0; i < 200 && countEvents("sound se_needle") == 0; ++i) frames(1);
    ASSERT_EQ(countEvents("sound se_needle"), 1);
    EXPECT_GE(stage->getUpsideDownTime(), Stage30::kUpsideDownSeconds);
    EXPECT_TRUE(stage->getNeedle()->isVisible());
    EXPECT_TRUE(stage->getHiddenSprite()->isVisible());

    lieFlat();  // the ending runs by itself now
    frames(29);
    EXPECT_EQ(countEvents("sound se_hero_down"), 0);
    frames(2);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(hero->getTextureRect(), Hero::kFallenRect);
    ASSERT_TRUE(framesUntilCleared(stage, 130));
    EXPECT_FALSE(hero->isVisible());
    // The fade ends at half opacity, so it is the visible flag that finally takes him away.
    EXPECT_EQ(hero->getOpacity(), 128);
    EXPECT_EQ(countEvents("sound se_needle"), 1);
}

TEST_F(TheHermitOfStage30, TouchesDoNothing) {
    tap(160, 198);
    tap(160, 240);
    frames(10);
    // The bare prefix takes in any sound, whatever its name.
    EXPECT_EQ(countEvents("sound "), 0);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    EXPECT_EQ(stage->phase, Stage30::kPhaseWaiting);
}
