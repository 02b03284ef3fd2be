/*
 * Lifts a box off the button it covers, using one finger for the box and another for the button.
 * The box follows its holding finger within limits and falls home when that finger leaves, and the
 * button's enabled state depends on how high the box is. Pressing the button burns the hero; from
 * then on the box no longer follows, but it still falls home when let go. Touches mostly go
 * through the dispatcher, while a few call onTouchBegan directly to see its answer.
 */
#include "engine/input/touch.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage32/stage32.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;
using Phase = engine::TouchDispatcher::Phase;

namespace {
constexpr float kBoxX = 240, kBoxY = 124;
constexpr float kButtonX = 240, kButtonY = 115;
constexpr float kHomeY = 119;

engine::Touch* touchAt(engine::Point p) {
    auto* touch = new engine::Touch();
    touch->autorelease();
    // Turns a point counted from the bottom into a touch counted from the top of the 480 point
    // screen: 124 becomes 356.
    touch->setTouchInfo(0, {p.x, 480 - p.y}, 480);
    return touch;
}
}  // namespace

class TheBoxOfStage32 : public StagePlayTest {
  protected:
    void SetUp() override {
        StagePlayTest::SetUp();
        stage = play<Stage32>();
    }
    // Finger `id` lays on the box and goes up to `y`.
    void lift(int id, float y) {
        touch(Phase::Began, id, kBoxX, kBoxY);
        frames(1);
        touch(Phase::Moved, id, kBoxX, y);
        frames(1);
    }
    void pressButton(int id) {
        touch(Phase::Began, id, kButtonX, kButtonY);
        frames(1);
        touch(Phase::Ended, id, kButtonX, kButtonY);
        frames(1);
    }
    float boxY() const { return stage->getBox()->getPositionY(); }
    int framesUntilHome() {
        int n = 0;
        // The limit of 120 frames keeps a box that never comes home from hanging the test; the
        // expectations on the count then fail.
        while (stage->isBoxReturning() && n < 120) {
            frames(1);
            ++n;
        }
        return n;
    }
    Stage32* stage = nullptr;
};

TEST_F(TheBoxOfStage32, RestsOnTheButtonWhichIsDead) {
    EXPECT_EQ(stage->getBoxHome(), engine::Point(240, kHomeY));
    // The box covers 104 to 144 up, so the button's touch point at 115 lies beneath it. Its
    // position of 119 is not its middle, which is 124, where the fingers aim.
    EXPECT_EQ(stage->getBox()->boundingBox(), engine::Rect(216, 104, 48, 40));
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(160, 190));
    EXPECT_FALSE(stage->getButton()->isEnabled());
    pressButton(1);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    EXPECT_EQ(countEvents("sound se_button"), 0);
}

TEST_F(TheBoxOfStage32, FollowsTheFingerOnlyFortyPointsAboveHomeAndAtMostTo256) {
    struct Case {
        float finger, box;
    };
    // 158.5 is 39.5 above home and leaves the box there, while 159 is exactly 40 and takes it
    // along. 400 is cut to 256, and the last case brings the box home again with the finger still
    // down.
    const Case cases[] = {{100, kHomeY}, {158.5f, kHomeY}, {159, 159},   {200, 200},
                          {256, 256},    {400, 256},       {150, kHomeY}};
    touch(Phase::Began, 0, kBoxX, kBoxY);
    frames(1);
    for (const Case& c : cases) {
        touch(Phase::Moved, 0, kBoxX, c.finger);
        frames(1);
        EXPECT_EQ(boxY(), c.box) << c.finger;
        EXPECT_EQ(stage->getBox()->getPositionX(), 240) << c.finger;
    }
}

TEST_F(TheBoxOfStage32, FallsHomeWhenLetGoAndBouncesOnlyFromHigherThanFortyPoints) {
    lift(0, 300);
    touch(Phase::Ended, 0, kBoxX, 300);
    frames(1);
    ASSERT_TRUE(stage->isBoxReturning());
    // (256 - 119) / 400 = 0.3425 s of falling, then 0.14 s of bouncing.
    const int n = framesUntilHome();
    // The total of 0.48 s makes 29 frames, one of which has already run before the counting
    // starts.
    EXPECT_GE(n, 27);
    EXPECT_LE(n, 30);
    EXPECT_EQ(boxY(), kHomeY);

    lift(0, 159);
    touch(Phase::Ended, 0, kBoxX, 159);
    frames(1);
    // 40 points up: a fall of 0.1 s and no bounce.
    EXPECT_LE(framesUntilHome(), 6);
    EXPECT_EQ(boxY(), kHomeY);
}

TEST_F(TheBoxOfStage32, ButtonIsPressableFromThirtyTwoPointsUpUntilAFallingBoxIsThatLow) {
    // The finger is 32 points above home, but the box only moves from 40 on, so it still lies at
    // 119 and the button stays off.
    lift(0, 151);
    EXPECT_FALSE(stage->getButton()->isEnabled());
    touch(Phase::Moved, 0, kBoxX, 160);
    frames(1);
    EXPECT_TRUE(stage->getButton()->isEnabled());
    touch(Phase::Moved, 0, kBoxX, 256);
    frames(1);
    // No frame runs after this, so the loop counts from the moment of letting go. Falling from 256
    // to 151 at 400 points a second takes 0.26 s, about 16 frames, which the limits of 15 and 21
    // enclose.
    touch(Phase::Ended, 0, kBoxX, 256);
    int enabledFrames = 0;
    while (stage->getButton()->isEnabled() && enabledFrames < 60) {
        frames(1);
        ++enabledFrames;
        // Checked again after the frame, because that frame may be the one that switched the
        // button off.
        if (stage->getButton()->isEnabled()) {
            EXPECT_GT(boxY(), kHomeY + 32);
        }
    }
    EXPECT_GT(enabledFrames, 15);
    EXPECT_LT(enabledFrames, 21);
    EXPECT_TRUE(stage->isBoxReturning());
}

TEST_F(TheBoxOfStage32, AFallingBoxIsNotCaughtByATouch) {
    lift(0, 256);
    touch(Phase::Ended, 0, kBoxX, 256);
    frames(2);
    const float y = boxY();
    engine::RefPtr<engine::Touch> grab = touchAt({kBoxX, y});
    // The touch is accepted but does not become the holding one, so the box keeps falling.
    EXPECT_TRUE(stage->onTouchBegan(grab));
    EXPECT_EQ(stage->getHoldingTouch(), nullptr);
    frames(1);
    EXPECT_LT(boxY(), y);
}

TEST_F(TheBoxOfStage32, OnlyTheHoldingFingerLetsTheBoxGo) {
    lift(0, 200);
    // The second finger takes over the hold, and the box jumps to its height of 205 on contact,
    // before any move.
    touch(Phase::Began, 1, kBoxX, 205);
    frames(1);
    EXPECT_EQ(boxY(), 205);
    // The first finger no longer holds anything, so lifting it must not drop the box, even half a
    // second later.
    touch(Phase::Ended, 0, kBoxX, 200);
    frames(30);
    EXPECT_FALSE(stage->isBoxReturning());
    EXPECT_EQ(boxY(), 205);
    EXPECT_TRUE(stage->getButton()->isEnabled());
    // A cancelled touch lets go just as an ended one does; otherwise the box would hang in the
    // air.
    touch(Phase::Cancelled, 1, kBoxX, 205);
    frames(1);
    EXPECT_TRUE(stage->isBoxReturning());
    EXPECT_EQ(stage->getHoldingTouch(), nullptr);
}

TEST_F(TheBoxOfStage32, TheFixedBoxesIgnoreTouches) {
    // Points on the other boxes: refusing the touch leaves it free for others.
    for (engine::Point p :
         {engine::Point(280, 244), engine::Point(80, 124), engine::Point(40, 244)}) {
        engine::RefPtr<engine::Touch> t = touchAt(p);
        EXPECT_FALSE(stage->onTouchBegan(t)) << p.x << " " << p.y;
    }
}

TEST_F(TheBoxOfStage32, ThePressedButtonBurnsTheHeroAndTheBoxStillComesHome) {
    lift(0, 230);
    pressButton(1);
    ASSERT_EQ(stage->state, Stage32::kStateBurning);
    EXPECT_EQ(stage->getButton()->getSelectedIndex(), 1u);
    EXPECT_FALSE(stage->getButton()->isEnabled());
    // The finger still holds the box but can no longer move it, so it stays at 230. Lifting the
    // finger is still heard, or the box would never come down.
    touch(Phase::Moved, 0, kBoxX, 180);
    frames(1);
    EXPECT_EQ(boxY(), 230);
    touch(Phase::Ended, 0, kBoxX, 180);
    frames(1);
    EXPECT_TRUE(stage->isBoxReturning());

    frames(15);
    EXPECT_EQ(countEvents("sound se_fire"), 1);
    frames(40);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(stage->getHero()->getTextureRect(), Hero::kFallenRect);
    ASSERT_TRUE(framesUntilCleared(stage, 120));
    EXPECT_FALSE(stage->getHero()->isVisible());
    // One press gives one sound; the burning does not repeat it.
    EXPECT_EQ(countEvents("sound se_button"), 1);
}
