/*
 * Plays Stage 21's puzzle from the outside: a press on one of five floor buttons lights the
 * matching lamp for a short while, and having all five lit at once drops the heroine through the
 * trapdoor. Separate presses go through the fixture's helpers, which send a touch and then run a
 * frame. The two tests that need several fingers in one event build the touches themselves and
 * call the stage's handlers directly. Results are read from texture rects, lamp states and logged
 * sounds. Lamps are timed, so each frame a helper runs uses up some of a lamp's light.
 */
#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage21/stage21.h"
#include "game/stages/stage21/stage21_lamp.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;
using Phase = engine::TouchDispatcher::Phase;

namespace {
// Button centres in points, y counted upwards; a button and its lamp share an index. The tests aim
// their fingers with these, so they must match the positions the stage gives its buttons.
constexpr engine::Point kButtons[] = {{40, 224}, {64, 120}, {160, 104}, {256, 120}, {280, 224}};
const engine::Rect kButtonUp{224, 0, 32, 48};
const engine::Rect kButtonPressed{224, 56, 32, 48};
const engine::Rect kDoorOpen{64, 0, 72, 48};

// A finger as the dispatcher makes it, for handing to the stage's handlers directly.
engine::Touch* fingerAt(int id, engine::Point at) {
    // The touch is given y measured down from the top of a 480-point screen, so the point is
    // flipped: button 0 at y 224 goes in as 256.
    auto* touch = new engine::Touch();
    touch->setTouchInfo(id, {at.x, 480 - at.y}, 480);
    // The pool takes over the reference from new, so callers only borrow the touch. The tests
    // using it run no frame between making a touch and its last use.
    touch->autorelease();
    return touch;
}
}  // namespace

class TheButtonsOfStage21 : public StagePlayTest {
  protected:
    void press(int finger, int button) {
        touch(Phase::Began, finger, kButtons[button].x, kButtons[button].y);
        frames(1);
    }
    void lift(int finger, int button) {
        touch(Phase::Ended, finger, kButtons[button].x, kButtons[button].y);
        frames(1);
    }
    // Counts every state but off, so lamps lit for good are included along with those still on
    // their timer.
    int litLamps(Stage21* stage) {
        int lit = 0;
        for (int k = 0; k < Stage21::kButtonCount; ++k) {
            lit += stage->getLamp(k)->state != Stage21Lamp::kStateOff;
        }
        return lit;
    }
};

TEST_F(TheButtonsOfStage21, StandRoundTheHeroineUnderARowOfLampsThatAreOff) {
    Stage21* stage = play<Stage21>();
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(160, 222));
    EXPECT_EQ(stage->getTrapDoor()->boundingBox(), engine::Rect(124, 176, 72, 48));
    for (int k = 0; k < Stage21::kButtonCount; ++k) {
        EXPECT_EQ(stage->getButton(k)->getPosition(), kButtons[k]);
        EXPECT_EQ(stage->getButton(k)->getTextureRect(), kButtonUp);
        EXPECT_EQ(stage->getLamp(k)->boundingBox(),
                  engine::Rect(133 + 12.0f * static_cast<float>(k), 355, 8, 8));
        EXPECT_EQ(stage->getLamp(k)->getTextureRect(), Stage21Lamp::kOffRect);
    }
}

TEST_F(TheButtonsOfStage21, LightALampFor0_75SecondsWhetherHeldOrNot) {
    Stage21* stage = play<Stage21>();
    press(1, 0);
    press(2, 1);
    lift(2, 1);
    EXPECT_EQ(countEvents("sound se_button"), 2);
    EXPECT_EQ(stage->getButton(0)->getTextureRect(), kButtonPressed);
    EXPECT_EQ(stage->getButton(1)->getTextureRect(), kButtonUp);
    EXPECT_EQ(stage->getLamp(1)->getTextureRect(), Stage21Lamp::kLitRect);
    // A lamp goes out in the 46th frame of its light: 45 frames of 1/60 s add up to a hair under
    // 0.75 s in single precision. Lamp 0 has had three frames by now, lamp 1 two.
    frames(42);
    // Lamp 0 is now at 45 frames and lamp 1 at 44, so both are in their last moments; the next two
    // single frames put them out one after the other.
    EXPECT_EQ(litLamps(stage), 2);
    frames(1);
    EXPECT_EQ(litLamps(stage), 1);
    EXPECT_EQ(stage->getLamp(0)->getTextureRect(), Stage21Lamp::kOffRect);
    frames(1);
    EXPECT_EQ(litLamps(stage), 0);
    EXPECT_EQ(stage->getLamp(0)->getTextureRect(), Stage21Lamp::kOffRect);
    // Finger 1 was never lifted: holding a button keeps it down but does not prolong its lamp's
    // light.
    EXPECT_EQ(stage->getButton(0)->getTextureRect(), kButtonPressed);
}

TEST_F(TheButtonsOfStage21, LightOnlyOneLampForFiveFingersInOneEvent) {
    Stage21* stage = play<Stage21>();
    engine::TouchSet fingers;
    for (int k = 0; k < Stage21::kButtonCount; ++k) fingers.push_back(fingerAt(k, kButtons[k]));
    // Calling the handler directly puts all five fingers into a single event. Only the first may
    // take a button, or one five-finger slap would open the trapdoor at once.
    stage->onTouchesBegan(fingers);
    EXPECT_EQ(litLamps(stage), 1);
    EXPECT_EQ(stage->getLamp(0)->state, Stage21Lamp::kStateLit);
    EXPECT_EQ(stage->getActiveTouch(0), fingers[0]);
    for (int k = 1; k < Stage21::kButtonCount; ++k) {
        EXPECT_EQ(stage->getActiveTouch(k), nullptr);
        EXPECT_EQ(stage->getButton(k)->getTextureRect(), kButtonUp);
    }
    EXPECT_EQ(countEvents("sound se_button"), 1);
    EXPECT_EQ(stage->state, Stage21::kStatePlaying);
    stage->onTouchesEnded(fingers);
    EXPECT_EQ(stage->getActiveTouch(0), nullptr);
}

TEST_F(TheButtonsOfStage21, TakeTheFirstFingerOfAnEventThatLandsOnAButton) {
    Stage21* stage = play<Stage21>();
    // The first finger is clear of the buttons and must not use up the event's one press; the
    // second takes button 3 and the third gets nothing.
    engine::TouchSet fingers{fingerAt(0, {160, 300}), fingerAt(1, kButtons[3]),
                             fingerAt(2, kButtons[4])};
    stage->onTouchesBegan(fingers);
    EXPECT_EQ(stage->getLamp(3)->state, Stage21Lamp::kStateLit);
    EXPECT_EQ(litLamps(stage), 1);
    stage->onTouchesCancelled(fingers);
    EXPECT_EQ(stage->getButton(3)->getTextureRect(), kButtonUp);
}

TEST_F(TheButtonsOfStage21, RiseWhenTheFingerSlidesOffAndLeaveTheLampLit) {
    Stage21* stage = play<Stage21>();
    press(1, 2);
    // 16 points beyond the button's edge still counts as on it.
    touch(Phase::Moved, 1, 160 + 16 + 15, 104);
    frames(1);
    EXPECT_EQ(stage->getButton(2)->getTextureRect(), kButtonPressed);
    // The button is 32 wide, so its edge is at 160 + 16 = 176; x 193 is 17 points past it, one
    // more than the margin allows.
    touch(Phase::Moved, 1, 160 + 16 + 17, 104);
    frames(1);
    EXPECT_EQ(stage->getButton(2)->getTextureRect(), kButtonUp);
    EXPECT_EQ(stage->getActiveTouch(2), nullptr);
    EXPECT_EQ(stage->getLamp(2)->state, Stage21Lamp::kStateLit);
    // Sliding back on does not press again: a button is taken when a finger goes down, not when
    // one moves over it.
    touch(Phase::Moved, 1, 160, 104);
    frames(1);
    EXPECT_EQ(stage->getButton(2)->getTextureRect(), kButtonUp);
    EXPECT_EQ(countEvents("sound se_button"), 1);
}

TEST_F(TheButtonsOfStage21, OpenTheTrapdoorWithAllFiveLitAndTakeNoMorePresses) {
    Stage21* stage = play<Stage21>();
    // One frame per press means lamp 0 is only about five frames into its 45 when the last lamp
    // joins it.
    for (int k = 0; k < Stage21::kButtonCount; ++k) press(k + 1, k);
    ASSERT_EQ(stage->state, Stage21::kStateFalling);
    for (int k = 0; k < Stage21::kButtonCount; ++k) {
        EXPECT_EQ(stage->getLamp(k)->state, Stage21Lamp::kStateLitForGood);
    }
    // Far longer than a timed lamp lasts, so lamps still lit after this are no longer on a timer.
    frames(120);
    for (int k = 0; k < Stage21::kButtonCount; ++k) {
        EXPECT_EQ(stage->getLamp(k)->getTextureRect(), Stage21Lamp::kLitRect);
        lift(k + 1, k);
    }
    // Button 0 is free again after the lifts, so it is the falling state that keeps this press
    // from making a sixth sound.
    press(1, 0);
    EXPECT_EQ(countEvents("sound se_button"), 5);
    EXPECT_EQ(stage->getTrapDoor()->getTextureRect(), kDoorOpen);
    // The heroine has to be drawn behind the lower background to vanish below the floor as she
    // falls.
    EXPECT_LT(stage->getHero()->getZOrder(), stage->getLowerBackground()->getZOrder());
    ASSERT_TRUE(framesUntilCleared(stage, 60));
    EXPECT_EQ(countEvents("sound se_pit"), 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(160, 222 - 256));
}
