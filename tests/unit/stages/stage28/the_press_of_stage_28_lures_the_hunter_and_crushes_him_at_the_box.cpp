/*
 * Checks the press first by itself and then as part of the played stage. Alone, it is fed made-up
 * touches through manualUpdate, a null touch standing for a lifted finger, and a counting delegate
 * notes the starts and landings. In the stage, real touch events raise the press, a long high hold
 * lures the hunter, and letting go either crushes him at the box or sends him back. Most
 * expectations rest on frame counts at 60 frames a second, so a change of speed or threshold
 * shifts them.
 */
#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "game/stages/stage28/hero28.h"
#include "game/stages/stage28/stage28.h"
#include "game/stages/stage28/stage28_press_machine.h"
#include "game/stages/stage28/stage28_press_machine_delegate.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;
using Phase = engine::TouchDispatcher::Phase;

namespace {
constexpr float kRestY = 160;
constexpr float kGrabX = 64, kGrabY = 200;
constexpr float kFrame = 1.0f / 60.0f;

struct RecordingDelegate : Stage28PressMachineDelegate {
    void pressMachineOnPressStart() override { ++starts; }
    void pressMachineOnTouchDown() override { ++touchDowns; }
    int starts = 0;
    int touchDowns = 0;
};

// A finger put down at (x, y) and then moved `rise` points up.
engine::Touch* fingerRaisedBy(float rise) {
    auto* touch = new engine::Touch();
    // Touch coordinates count down from the top of a 480 point screen, so the finger starts at 480
    // - 200 = 280 and a rise of 40 puts it at 240. The first call sets the starting point and the
    // second the current one; the press works from the difference.
    touch->setTouchInfo(0, {kGrabX, 480 - kGrabY}, 480);
    touch->setTouchInfo(0, {kGrabX, 480 - kGrabY - rise}, 480);
    // Hands the reference from new to the pool, so callers can pass the touch inline without
    // releasing it.
    touch->autorelease();
    return touch;
}
}  // namespace

class ThePressOfStage28 : public StagePlayTest {
  protected:
    Stage28PressMachine* pressAtRest() {
        Stage28PressMachine* press = Stage28PressMachine::create();
        // The press is 360 points high and its position lies 40 above its lower edge, so resting
        // at 160 puts that edge at 120.
        press->setAnchorPoint({0, 40.0f / 360.0f});
        press->setPosition(8, kRestY);
        press->setOriginalPos({8, kRestY});
        press->setDelegate(&delegate);
        scene->addChild(press);
        return press;
    }
    RecordingDelegate delegate;
};

// A rise of 39 leaves the head at 160, 40 makes it jump to 200, and 250 is cut to 168, which gives
// 328. All rows use the same press, so the last one also shows that a finger below its start
// brings the head back to rest without counting as a press.
TEST_F(ThePressOfStage28, FollowsTheDragOnlyBetween40And168PointsUp) {
    Stage28PressMachine* press = pressAtRest();
    const struct {
        float rise;
        float headY;
    } rows[] = {{0, kRestY},         {39, kRestY},        {40, kRestY + 40}, {100, kRestY + 100},
                {168, kRestY + 168}, {250, kRestY + 168}, {-30, kRestY}};
    for (const auto& row : rows) {
        press->manualUpdate(kFrame, fingerRaisedBy(row.rise));
        EXPECT_FLOAT_EQ(press->getPositionY(), row.headY) << row.rise;
    }
    EXPECT_EQ(delegate.starts, 0);
}

TEST_F(ThePressOfStage28, TimesOnlyAnUnbrokenHoldAtLeast130PointsUp) {
    Stage28PressMachine* press = pressAtRest();
    // A rise of 300 counts as well, since the head then stands at its limit of 168, above the 130
    // needed.
    for (float rise : {130.0f, 150.0f, 168.0f, 300.0f}) {
        press->setUpperTimer(0);
        for (int i = 0; i < 10; ++i) press->manualUpdate(kFrame, fingerRaisedBy(rise));
        EXPECT_NEAR(press->getUpperTimer(), 10 * kFrame, 1e-5) << rise;
    }
    // One point short of 130 clears the time at once; it is not merely paused.
    press->manualUpdate(kFrame, fingerRaisedBy(129));
    EXPECT_EQ(press->getUpperTimer(), 0);
    // Sets a time by hand so that the clearing at rest can be seen.
    press->setUpperTimer(1);
    press->manualUpdate(kFrame, fingerRaisedBy(10));
    EXPECT_EQ(press->getUpperTimer(), 0);
}

TEST_F(ThePressOfStage28, FallsWhenLetGoAndReportsTheStartAndTheTouchDown) {
    Stage28PressMachine* press = pressAtRest();
    press->manualUpdate(kFrame, fingerRaisedBy(168));
    press->manualUpdate(kFrame, nullptr);
    EXPECT_EQ(press->state, Stage28PressMachine::kStateFalling);
    EXPECT_EQ(delegate.starts, 1);
    // Capturing has to begin before the landing for its sound to be counted below.
    captureEvents();
    // 1/60 s, then 168/600 s.
    frames(17);
    // The fall takes 0.017 + 0.28 = 0.297 s, or 17.8 frames: after 17 the head is still just above
    // rest, and after 20 it is down.
    EXPECT_GT(press->getPositionY(), kRestY);
    // While falling, the press refuses a second start and ignores a new finger, so the start count
    // stays at one.
    EXPECT_FALSE(press->doPress());
    press->manualUpdate(kFrame, fingerRaisedBy(100));
    EXPECT_EQ(delegate.starts, 1);
    frames(3);
    EXPECT_FLOAT_EQ(press->getPositionY(), kRestY);
    EXPECT_EQ(delegate.touchDowns, 1);
    EXPECT_EQ(countEvents("sound se_metalhit"), 1);
    EXPECT_EQ(press->state, Stage28PressMachine::kStateHeld);
}

TEST_F(ThePressOfStage28, NeverFallsFromRest) {
    Stage28PressMachine* press = pressAtRest();
    // A rise of 39 never moved the head, so lifting the finger finds nothing to drop.
    press->manualUpdate(kFrame, fingerRaisedBy(39));
    press->manualUpdate(kFrame, nullptr);
    frames(60);
    EXPECT_EQ(press->state, Stage28PressMachine::kStateHeld);
    EXPECT_EQ(delegate.starts, 0);
    EXPECT_EQ(delegate.touchDowns, 0);
}

class Stage28Play : public StagePlayTest {
  protected:
    void grab() {
        touch(Phase::Began, 0, kGrabX, kGrabY);
        frames(1);
    }
    // The rise is measured from the grab point, so raise(150) means 150 points of drag. The frame
    // run here counts towards the time held high.
    void raise(float rise) {
        touch(Phase::Moved, 0, kGrabX, kGrabY + rise);
        frames(1);
    }
    void letGo(float rise) {
        touch(Phase::Ended, 0, kGrabX, kGrabY + rise);
        frames(1);
    }
    // 172 points at 256 points a second, and a frame for the arrival.
    static constexpr int kWalkFrames = 42;
};

TEST_F(Stage28Play, SetsTheBoxUnderThePressAndTheHunterAtTheRight) {
    Stage28* stage = play<Stage28>();
    // The box runs from 8 to 120 across and from 120 to 480 up, which fits a position of 160 with
    // 40 points below it.
    EXPECT_EQ(stage->getPressMachine()->boundingBox(), engine::Rect(8, 120, 112, 360));
    EXPECT_EQ(stage->getPressOriginalPos(), engine::Point(8, 160));
    EXPECT_EQ(stage->getHero28()->getPosition(), engine::Point(268, 120));
    EXPECT_EQ(stage->getHero28()->getBoxPoint(), engine::Point(8, 160));
    EXPECT_EQ(stage->getHero(), stage->getHero28());
    EXPECT_EQ(stage->getUpperBackground()->getParent(), stage->getBackgroundLayer());
}

TEST_F(Stage28Play, LuresAfterTwoSecondsHighAndCrushesTheHunterAtTheBox) {
    Stage28* stage = play<Stage28>();
    Hero28* hero = stage->getHero28();
    grab();
    raise(150);
    // With the frame inside raise() this makes 116 frames, or 1.93 s, just short of the lure. Ten
    // more make 2.1 s, and the timer, started over by the lure, then shows only about 0.1 s.
    frames(115);
    EXPECT_EQ(hero->state, Hero28::kStateAtA);
    frames(10);
    EXPECT_EQ(hero->state, Hero28::kStateWalkingToBox);
    EXPECT_LT(stage->getPressMachine()->getUpperTimer(), 0.2f);
    frames(kWalkFrames);
    EXPECT_EQ(hero->state, Hero28::kStateAtBox);
    // Holding on past two more lures leaves him at the box.
    frames(250);
    EXPECT_EQ(hero->state, Hero28::kStateAtBox);
    EXPECT_EQ(hero->getPosition(), hero->getPointB());
    letGo(150);
    // From 150 points up the fall takes 1/60 + 150/600 s, about 16 frames, so the head has landed
    // by now.
    frames(20);
    EXPECT_EQ(stage->state, Stage28::kStateCrushed);
    EXPECT_EQ(hero->state, Hero28::kStateDead);
    EXPECT_GT(stage->getShakeTimeLeft(), 0);
    ASSERT_TRUE(framesUntilCleared(stage, 90));
    EXPECT_EQ(hero->getScaleY(), 0);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    // The shake must leave the background layer exactly where it was.
    EXPECT_EQ(stage->getBackgroundLayer()->getPosition(), engine::PointZero);
}

TEST_F(Stage28Play, SendsAWalkingHunterBackAndCrushesNobody) {
    Stage28* stage = play<Stage28>();
    Hero28* hero = stage->getHero28();
    grab();
    raise(150);
    frames(125);
    ASSERT_EQ(hero->state, Hero28::kStateWalkingToBox);
    // He is then about 16 frames into a walk of 42, still short of the box when the press starts
    // to fall.
    frames(10);
    letGo(150);
    EXPECT_EQ(hero->state, Hero28::kStateWalkingBack);
    // Long enough for both the 16 frames of the fall and his way back, so the landing finds him
    // out of reach.
    frames(60);
    EXPECT_EQ(hero->state, Hero28::kStateAtA);
    EXPECT_EQ(stage->state, Stage28::kStatePlaying);
    EXPECT_EQ(countEvents("sound se_metalhit"), 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 0);
}

TEST_F(Stage28Play, LetsGoOfTheHunterWhenTheHeadDropsBelow130) {
    Stage28* stage = play<Stage28>();
    grab();
    raise(150);
    frames(100);
    // A single frame at 120 is enough to clear the time. The two high holds last 101 frames each,
    // together well over two seconds, but neither reaches 120 frames; the 30 added afterwards
    // carry the second one past it.
    raise(120);
    raise(150);
    frames(100);
    EXPECT_EQ(stage->getHero28()->state, Hero28::kStateAtA);
    frames(30);
    EXPECT_EQ(stage->getHero28()->state, Hero28::kStateWalkingToBox);
}

TEST_F(Stage28Play, IgnoresTouchesOffThePressOrWhileItFalls) {
    Stage28* stage = play<Stage28>();
    // The press ends at 120 across. A touch at 137 misses it, while one at 127, 7 points outside
    // the edge, still takes hold.
    touch(Phase::Began, 0, 128 + 9, kGrabY);
    frames(1);
    EXPECT_EQ(stage->getActiveTouch(), nullptr);
    touch(Phase::Ended, 0, 128 + 9, kGrabY);
    frames(1);
    touch(Phase::Began, 0, 120 + 7, kGrabY);
    frames(1);
    EXPECT_NE(stage->getActiveTouch(), nullptr);
    touch(Phase::Moved, 0, 120 + 7, kGrabY + 160);
    frames(1);
    touch(Phase::Ended, 0, 120 + 7, kGrabY + 160);
    frames(2);
    ASSERT_EQ(stage->getPressMachine()->state, Stage28PressMachine::kStateFalling);
    // The finger goes down during the fall and is not taken, so raising it does not lift the press
    // even after the landing, and lifting it causes no second fall.
    grab();
    EXPECT_EQ(stage->getActiveTouch(), nullptr);
    raise(100);
    frames(30);
    EXPECT_FLOAT_EQ(stage->getPressMachine()->getPositionY(), kRestY);
    letGo(100);
    EXPECT_EQ(countEvents("sound se_metalhit"), 1);
}
