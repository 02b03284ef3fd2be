/*
 * Simulates the accelerometer to find out which movements drop the rock of the fifth stage, and
 * what follows. The stage passes the readings through a high-pass filter, so a steady or slowly
 * turning gravity fades out while a sudden step stands out. A peak above the threshold moves the
 * phase from still to shaken and, a frame later, to falling. The rest follows by time alone: the
 * shadow darkens, the rock lands and throws chips, and the hero goes down.
 */
#include <cmath>

#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage05/stage05.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;

namespace {
void reading(double x, double y, double z) {
    engine::Director::shared().setAccelerometerReading(x, y, z);
}
void lieFlat() {
    reading(0, 0, -1);
}
}  // namespace

class ShakingStage5 : public StagePlayTest {
  protected:
    Stage5* playLyingFlat() {
        // Set before the stage exists and held for a second, so the filter has settled on gravity
        // and only the reading of the test itself counts as a change.
        lieFlat();
        Stage5* stage = play<Stage5>();
        frames(60);
        return stage;
    }
};

TEST_F(ShakingStage5, HangsTheRockAboveTheScreenOverTheHero) {
    Stage5* stage = play<Stage5>();
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(160, 190));
    EXPECT_EQ(stage->getRock()->getPosition(), engine::Point(160, 556));
    EXPECT_GE(stage->getRock()->boundingBox().getMinY(), 480);
    // Touches play no part here; the accelerometer alone drives the stage.
    EXPECT_FALSE(stage->isTouchEnabled());
}

TEST_F(ShakingStage5, ADeviceLyingStillOrTiltedSlowlyNeverDropsTheRock) {
    Stage5* stage = playLyingFlat();
    frames(600);
    // Half a turn about the x axis in five seconds, then back.
    for (int frame = 0; frame <= 600; ++frame) {
        // The angle grows from 0 to pi over 300 frames and shrinks back. At frame 150 it is pi / 2
        // and the reading is (0, 1, 0); at 300 the device lies face down with (0, 0, 1). The
        // length stays 1, so only the direction changes.
        const double a = M_PI * (frame <= 300 ? frame : 600 - frame) / 300;
        reading(0, std::sin(a), -std::cos(a));
        frames(1);
    }
    EXPECT_EQ(stage->phase, Stage5::kPhaseStill);
    EXPECT_EQ(countEvents("sound se_fall"), 0);
}

// One step of the reading from lying flat, along one axis.
struct Step {
    const char* what;
    // The whole reading after the step, gravity included: a step of 2.2 along z is written as -1 +
    // 2.2 = 1.2.
    double x, y, z;
    bool drops;
};

class OneStep : public ShakingStage5, public ::testing::WithParamInterface<Step> {};

TEST_P(OneStep, DropsTheRockOnlyWhenItsFilteredPeakPassesTheThreshold) {
    Stage5* stage = playLyingFlat();
    reading(GetParam().x, GetParam().y, GetParam().z);
    frames(1);
    // Read one frame after the step, because the output of a high-pass filter dies away while the
    // reading holds still.
    const HighpassFilter& f = stage->getFilter();
    // The largest single axis counts, whatever its sign, and not the length of the vector.
    const double peak =
        std::fmax(std::fabs(f.getX()), std::fmax(std::fabs(f.getY()), std::fabs(f.getZ())));
    EXPECT_EQ(peak > Stage5::kShakeThreshold, GetParam().drops) << peak;
    frames(120);
    EXPECT_EQ(countEvents("sound se_fall"), GetParam().drops ? 1 : 0);
    // Relies on the phases being numbered in order, since 120 frames later the stage may be well
    // past the fall.
    EXPECT_EQ(stage->phase > Stage5::kPhaseStill, GetParam().drops);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, OneStep,
    ::testing::Values(Step{"X2_2", 2.2, 0, -1, false}, Step{"X2_3", 2.3, 0, -1, true},
                      Step{"MinusX2_3", -2.3, 0, -1, true}, Step{"Y2_2", 0, 2.2, -1, false},
                      Step{"Y2_3", 0, 2.3, -1, true}, Step{"Z2_2", 0, 0, 1.2, false},
                      Step{"Z2_3", 0, 0, 1.3, true}, Step{"MinusZ2_3", 0, 0, -3.3, true}),
    [](const ::testing::TestParamInfo<Step>& info) { return info.param.what; });

TEST_F(ShakingStage5, TheFirstFramePastTheThresholdStartsTheFall) {
    Stage5* stage = playLyingFlat();
    reading(2.3, 0, -1);
    frames(1);
    EXPECT_EQ(stage->phase, Stage5::kPhaseShaken);
    frames(1);
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    EXPECT_EQ(stage->phase, Stage5::kPhaseFalling);
}

TEST_F(ShakingStage5, TheRockLandsOnTheHeroInAboutAThirdOfASecondAndTheStageClears) {
    Stage5* stage = playLyingFlat();
    reading(3, 0, -1);
    // One frame to notice the shake and one to start the fall.
    frames(2);
    ASSERT_EQ(stage->phase, Stage5::kPhaseFalling);
    // (312 - 28) / 960 s: 18 frames.
    frames(17);
    EXPECT_EQ(countEvents("sound se_rock"), 0);
    frames(2);
    EXPECT_EQ(countEvents("sound se_rock"), 1);
    EXPECT_EQ(stage->getRock()->getPosition(), engine::Point(160, 244));
    EXPECT_TRUE(stage->getRock()->boundingBox().intersectsRect(stage->getHero()->boundingBox()));
    EXPECT_EQ(stage->getRock()->getChildrenCount(), Stage5::kFragmentCount);

    // 1.25 s after the landing.
    frames(73);
    EXPECT_EQ(countEvents("sound se_hero_down"), 0);
    // The landing came at frame 18 and the checks above ended on 19, so 73 more make 74 frames
    // since it, one short of the 75 in 1.25 s. These four go past it.
    frames(4);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    ASSERT_TRUE(framesUntilCleared(stage, 50));
    EXPECT_TRUE(stage->getHero()->isVisible());
    EXPECT_EQ(stage->getHero()->getOpacity(), 255);
    // A shake after the fall changes nothing.
    reading(-3, 0, -1);
    frames(10);
    EXPECT_EQ(countEvents("sound se_fall"), 1);
}

TEST_F(ShakingStage5, TheShadowFadesInUnderTheFallingRock) {
    Stage5* stage = playLyingFlat();
    // The shadow is not there until the rock falls, so exactly one child more is expected.
    const int childrenBefore = stage->getChildrenCount();
    reading(3, 0, -1);
    frames(2);
    ASSERT_EQ(stage->getChildrenCount(), childrenBefore + 1);
    engine::Sprite* shadow = dynamic_cast<engine::Sprite*>(stage->getChildren().front());
    for (engine::Node* child : stage->getChildren()) {
        // Gives null for children that are not sprites, hence the test before the texture rect is
        // read.
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getTextureRect() == engine::Rect(64, 0, 192, 56)) shadow = sprite;
    }
    ASSERT_EQ(shadow->getTextureRect(), engine::Rect(64, 0, 192, 56));
    EXPECT_EQ(shadow->getPosition(), engine::Point(160, 180));
    EXPECT_LT(shadow->getOpacity(), 64);
    // The shadow reaches full opacity in about the time the rock takes to land.
    frames(20);
    EXPECT_EQ(shadow->getOpacity(), 255);
}

TEST_F(ShakingStage5, TheChipsJumpOffTheBottomOfTheRockBehindItWhenTheyRise) {
    Stage5* stage = playLyingFlat();
    reading(3, 0, -1);
    frames(60);
    ASSERT_EQ(stage->getRock()->getChildrenCount(), Stage5::kFragmentCount);
    // In the rock's own coordinates, where the chips as its children have their positions too.
    const engine::Point bottomMiddle{76, 0};
    for (engine::Node* chip : stage->getRock()->getChildren()) {
        const engine::Point offset = chip->getPosition() - bottomMiddle;
        // The chips keep 38 to 114 points to either side, half to one and a half times the 76 of
        // the middle, so none is found straight below it.
        EXPECT_GE(std::fabs(offset.x), 38 - 1e-3);
        EXPECT_LE(std::fabs(offset.x), 114 + 1e-3);
        EXPECT_GT(offset.y, -16 - 1e-3);
        EXPECT_LE(offset.y, 32 + 1e-3);
        // A chip above the bottom edge goes behind the rock, one at or below it stays in front.
        EXPECT_EQ(chip->getZOrder(), offset.y > 0 ? -1 : 1);
        EXPECT_GE(chip->getScale(), 0.8f);
        EXPECT_LE(chip->getScale(), 1.0f);
        EXPECT_GE(chip->getRotation(), 0);
        EXPECT_LT(chip->getRotation(), 360);
    }
}

TEST_F(ShakingStage5, StopsListeningToTheAccelerometerWhenItLeaves) {
    Stage5* stage = playLyingFlat();
    EXPECT_TRUE(stage->isAccelerometerEnabled());
    // Keeps the stage alive after its parent lets go, so it can still be asked; the release at the
    // end balances it.
    stage->retain();
    stage->removeFromParent();
    EXPECT_FALSE(stage->isAccelerometerEnabled());
    stage->release();
}
