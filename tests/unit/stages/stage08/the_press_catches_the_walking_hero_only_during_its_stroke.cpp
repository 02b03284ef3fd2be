/*
 * Plays the whole of Stage8 and checks whom the press catches, how a hit leads to the clear and
 * how the impact shakes the backgrounds. Tests that need a known outcome stop the hero's walk and
 * place him by hand, then tap the switch and count frames from there. The stroke counts only while
 * the stage has the press armed, from the tap to the touch-down, and the stage's phase tells
 * whether the hero was hit.
 */
#include <algorithm>

#include "engine/scene/layer.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage08/hero8.h"
#include "game/stages/stage08/press_machine.h"
#include "game/stages/stage08/stage08.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;

namespace {
constexpr float kSwitchX = 48, kSwitchY = 112;
constexpr float kFloorY = 190;
// The left and right stops, and a spot in the middle of the head's reach.
constexpr float kLeftStopX = 60, kRightStopX = 260, kUnderThePressX = 160;
}  // namespace

class ThePressOfStage8 : public StagePlayTest {
  protected:
    // The stage with its hero held still at `x`.
    Stage8* playWithHeroAt(float x) {
        Stage8* stage = play<Stage8>();
        hero = dynamic_cast<Hero8*>(stage->getHero());
        // Without this the walk would go on moving him, and whether he is under the head at the
        // impact would depend on his speed.
        hero->stopActionByTag(Hero8::kWalkActionTag);
        hero->setPosition(x, kFloorY);
        return stage;
    }
    Hero8* hero = nullptr;
};

TEST_F(ThePressOfStage8, HangsOverTheMiddleWithTheSwitchAtTheLowerLeft) {
    Stage8* stage = play<Stage8>();
    // The head hangs by its top middle at (160, 480): x 160 - 56 = 104 and y 480 - 168 = 312. It
    // thus covers x 104 to 216, between the hero's stops at 60 and 260.
    EXPECT_EQ(stage->getPressMachine()->boundingBox(), engine::Rect(104, 312, 112, 168));
    EXPECT_EQ(stage->getSwitch()->getPosition(), engine::Point(kSwitchX, kSwitchY));
    EXPECT_NE(dynamic_cast<Hero8*>(stage->getHero()), nullptr);
    EXPECT_EQ(stage->getUpperBackground()->getParent(), stage->getBackgroundLayer());
    EXPECT_EQ(stage->getLowerBackground()->getParent(), stage->getBackgroundLayer());
}

TEST_F(ThePressOfStage8, CrushesAHeroUnderItsStrokeWhoThenFadesAndTheStageClears) {
    Stage8* stage = playWithHeroAt(kUnderThePressX);
    tap(kSwitchX, kSwitchY);
    EXPECT_EQ(countEvents("sound se_button"), 1);
    EXPECT_TRUE(stage->isPressArmed());
    // 46 frames are the wind-up and the stroke, so the hit has just happened or is a frame old.
    // The check on the phase accepts later phases too.
    frames(46);
    EXPECT_GE(stage->phase, Stage8::kPhaseFading);
    EXPECT_EQ(hero->getTextureRect(), Hero::kFallenRect);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(countEvents("sound se_metalhit"), 1);
    EXPECT_GT(stage->getShakeTimeLeft(), 0);

    // Half a second on he is partly faded but still shown. At the end it is the visible flag that
    // hides him, as his opacity stops at 128.
    frames(30);
    EXPECT_LT(hero->getOpacity(), 255);
    EXPECT_TRUE(hero->isVisible());
    ASSERT_TRUE(framesUntilCleared(stage, 60));
    EXPECT_FALSE(hero->isVisible());
    EXPECT_EQ(hero->getOpacity(), 128);
}

TEST_F(ThePressOfStage8, NeverCatchesTheHeroAtEitherStop) {
    for (float x : {kLeftStopX, kRightStopX}) {
        Stage8* stage = playWithHeroAt(x);
        tap(kSwitchX, kSwitchY);
        // Longer than a full cycle of about 96 frames, so the head has come down and gone up
        // again.
        frames(120);
        EXPECT_EQ(stage->phase, Stage8::kPhaseWatching) << x;
        EXPECT_EQ(countEvents("sound se_button"), 1) << x;
        EXPECT_EQ(countEvents("sound se_metalhit"), 1) << x;
        EXPECT_EQ(countEvents("sound se_hero_down"), 0) << x;
        // Takes this stage out of the scene before the next round plays another. The counts above
        // expect 1 in both rounds, so they rely on each play starting a new count.
        stage->removeFromParent();
    }
}

TEST_F(ThePressOfStage8, SparesAHeroWhoWalksInAfterTheHeadTouchedDown) {
    Stage8* stage = playWithHeroAt(kLeftStopX);
    tap(kSwitchX, kSwitchY);
    // 47 is the latest frame for the touch-down, after which the press is no longer armed though
    // the head still rests at the bottom.
    frames(47);
    ASSERT_FALSE(stage->isPressArmed());
    hero->setPosition(kUnderThePressX, kFloorY);
    // Makes sure the boxes do overlap, so that he is spared because the press is disarmed and not
    // because the head misses him.
    ASSERT_TRUE(stage->getPressMachine()->boundingBox().intersectsRect(hero->boundingBox()));
    frames(60);
    EXPECT_EQ(stage->phase, Stage8::kPhaseWatching);
    EXPECT_EQ(countEvents("sound se_hero_down"), 0);
}

TEST_F(ThePressOfStage8, IgnoresTheSwitchWhileACycleRunsAndTakesItAgainAfterwards) {
    Stage8* stage = playWithHeroAt(kLeftStopX);
    tap(kSwitchX, kSwitchY);
    // The taps fall about 10, 20 and so on up to 80 frames into a cycle of about 96, in the
    // wind-up, the rest and the rise.
    for (int i = 0; i < 8; ++i) {
        frames(10);
        tap(kSwitchX, kSwitchY);
    }
    EXPECT_EQ(countEvents("sound se_button"), 1);
    frames(20);
    ASSERT_EQ(stage->getPressMachine()->getActionByTag(PressMachine::kPressActionTag), nullptr);
    tap(kSwitchX, kSwitchY);
    EXPECT_EQ(countEvents("sound se_button"), 2);
}

TEST_F(ThePressOfStage8, IgnoresTheSwitchOnceTheHeroIsHit) {
    Stage8* stage = playWithHeroAt(kUnderThePressX);
    tap(kSwitchX, kSwitchY);
    ASSERT_TRUE(framesUntilCleared(stage, 200));
    // Lets the cycle run out first, so that the last tap is refused because of the hit and not
    // because the press is still moving.
    frames(120);
    tap(kSwitchX, kSwitchY);
    frames(60);
    EXPECT_EQ(countEvents("sound se_button"), 1);
    EXPECT_EQ(countEvents("sound se_metalhit"), 1);
}

TEST_F(ThePressOfStage8, ShakesTheBackgroundsDownThreeTimesFor0_3SecondsOnImpact) {
    Stage8* stage = playWithHeroAt(kLeftStopX);
    tap(kSwitchX, kSwitchY);
    // The cap ends the loop if the head never comes down; the assertion after it then reports
    // that.
    for (int i = 0; i < 600 && stage->getShakeTimeLeft() == 0; ++i) frames(1);
    ASSERT_GT(stage->getShakeTimeLeft(), 0) << "the head never touched down";
    engine::Layer* backgrounds = stage->getBackgroundLayer();
    float deepest = 0, previous = 0, beforePrevious = 0;
    int bounces = 0, shaking = 0;
    while (stage->getShakeTimeLeft() > 0) {
        frames(1);
        ++shaking;
        const float y = backgrounds->getPositionY();
        EXPECT_LE(y, 0);
        EXPECT_EQ(backgrounds->getPositionX(), 0);
        deepest = std::min(deepest, y);
        // A bounce is counted at each lowest point, when the frame before lies below both its
        // neighbours: 0, -10, -4 counts one at -10.
        if (previous < beforePrevious && previous < y) ++bounces;
        beforePrevious = previous;
        previous = y;
    }
    // The frame of the impact already counts.
    EXPECT_GE(shaking, 17);
    // 0.3 seconds are 18 frames at 60 a second.
    EXPECT_LE(shaking, 18);
    EXPECT_EQ(bounces, 3);
    EXPECT_LT(deepest, -20);
    EXPECT_GE(deepest, -30);
    EXPECT_EQ(backgrounds->getPosition(), engine::PointZero);
}
