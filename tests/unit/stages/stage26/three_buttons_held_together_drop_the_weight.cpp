/*
 * Checks Stage 26 from its buttons to its ending: while three buttons are held together, six lamps
 * light one by one, and the sixth drops a weight on the hero. Releasing any button before that
 * resets the count. Timed tests send touches through the fixture and step frames, while the hit
 * test calls the stage's handlers directly and needs no frames. The checks sit a few frames away
 * from the expected moments, so rounding in the summed frame times does not upset them.
 */
#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage26/stage26.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;
using Phase = engine::TouchDispatcher::Phase;

namespace {
constexpr engine::Point kButtons[] = {{64, 120}, {160, 120}, {256, 120}};
const engine::Rect kButtonUp{64, 0, 32, 48};
const engine::Rect kButtonPressed{64, 56, 32, 48};
const engine::Rect kLampLit{104, 16, 8, 8};
const engine::Rect kLampOff{104, 0, 8, 8};

// Flips y, since the touch is given it measured down from the top of a 480-point screen: y 120
// goes in as 360. The touch is autoreleased, so callers only borrow it.
engine::Touch* fingerAt(int id, engine::Point at) {
    auto* touch = new engine::Touch();
    touch->setTouchInfo(id, {at.x, 480 - at.y}, 480);
    touch->autorelease();
    return touch;
}
}  // namespace

class TheButtonsOfStage26 : public StagePlayTest {
  protected:
    // Button k is held by finger k + 1, so the middle button belongs to finger 2. The frame run
    // here is the first of the hold.
    void holdAll() {
        for (int k = 0; k < Stage26::kButtonCount; ++k) {
            touch(Phase::Began, k + 1, kButtons[k].x, kButtons[k].y);
        }
        frames(1);
    }
    // Counts what the lamps show rather than the stage's own getLitCount, so a lamp whose picture
    // was not updated is noticed.
    int litLamps(Stage26* stage) {
        int lit = 0;
        for (int j = 0; j < Stage26::kLampCount; ++j) {
            lit += stage->getLamp(j)->getTextureRect() == kLampLit;
        }
        return lit;
    }
};

TEST_F(TheButtonsOfStage26, StandInTheFloorBeforeTheHeroUnderSixLamps) {
    Stage26* stage = play<Stage26>();
    EXPECT_EQ(stage->getHero()->boundingBox(), engine::Rect(132, 190, 56, 64));
    EXPECT_EQ(stage->getUpperBackground()->getParent(), stage->getBackgroundLayer());
    for (int k = 0; k < Stage26::kButtonCount; ++k) {
        EXPECT_EQ(stage->getButton(k)->getPosition(), kButtons[k]);
    }
    for (int j = 0; j < Stage26::kLampCount; ++j) {
        EXPECT_EQ(stage->getLamp(j)->boundingBox(),
                  engine::Rect(127 + 12.0f * static_cast<float>(j), 368, 8, 8));
    }
}

TEST_F(TheButtonsOfStage26, AnswerOneTouchWithOneButtonAtMost) {
    Stage26* stage = play<Stage26>();
    // Sweeps the screen's width at three heights. Each probe is ended before the next, so a button
    // held from an earlier point cannot be counted again.
    for (float x = 0; x <= 320; x += 2) {
        for (float y : {80.0f, 120.0f, 159.0f}) {
            engine::TouchSet one{fingerAt(1, {x, y})};
            stage->onTouchesBegan(one);
            int held = 0;
            for (int k = 0; k < Stage26::kButtonCount; ++k)
                held += stage->getActiveTouch(k) != nullptr;
            EXPECT_LE(held, 1) << x << "," << y;
            stage->onTouchesEnded(one);
        }
    }
    engine::TouchSet three{fingerAt(1, kButtons[0]), fingerAt(2, kButtons[1]),
                           fingerAt(3, kButtons[2])};
    // Unlike the single touches above, one event with three fingers on three buttons presses them
    // all.
    stage->onTouchesBegan(three);
    EXPECT_TRUE(stage->checkPushedAll());
    stage->onTouchesCancelled(three);
    EXPECT_FALSE(stage->checkPushedAll());
}

TEST_F(TheButtonsOfStage26, LightNothingWhileOnlyTwoAreHeld) {
    Stage26* stage = play<Stage26>();
    touch(Phase::Began, 1, kButtons[0].x, kButtons[0].y);
    touch(Phase::Began, 2, kButtons[2].x, kButtons[2].y);
    // Ten seconds would be enough for all six lamps if two buttons counted as a full hold.
    frames(60 * 10);
    EXPECT_EQ(litLamps(stage), 0);
    EXPECT_EQ(countEvents("sound se_countup"), 0);
    EXPECT_EQ(countEvents("sound se_button"), 2);
    EXPECT_EQ(stage->getButton(0)->getTextureRect(), kButtonPressed);
    EXPECT_EQ(stage->getButton(1)->getTextureRect(), kButtonUp);
}

TEST_F(TheButtonsOfStage26, LightTheFirstLampAfter1_5SecondsAndOneMoreEverySecond) {
    Stage26* stage = play<Stage26>();
    holdAll();
    // With the frame in holdAll this makes 86, or 1.43 s, just short of the first lamp at 1.5 s.
    // Ten more make 96, or 1.6 s.
    frames(85);
    EXPECT_EQ(litLamps(stage), 0);
    frames(10);
    EXPECT_EQ(litLamps(stage), 1);
    for (int lit = 2; lit <= 5; ++lit) {
        // One frame over a second, so an interval that rounding stretches to 61 frames still keeps
        // pace. The checks fall at frames 157, 218, 279 and 340.
        frames(61);
        EXPECT_EQ(litLamps(stage), lit);
        EXPECT_EQ(stage->getLamp(lit - 1)->getTextureRect(), kLampLit);
    }
    EXPECT_EQ(stage->state, Stage26::kStatePlaying);
    // Frame 401, past the sixth lamp at about 6.5 s. That lamp starts the drop itself, with no
    // further wait.
    frames(61);
    EXPECT_EQ(stage->state, Stage26::kStateDropping);
    EXPECT_EQ(litLamps(stage), 6);
    EXPECT_EQ(countEvents("sound se_countup"), 6);
}

TEST_F(TheButtonsOfStage26, PutEveryLampOutWhenOneFingerLiftsOrSlidesOff) {
    // One way for finger 2 to let go of the middle button: the event it sends and where. The name
    // labels a failure message.
    struct Break {
        const char* name;
        Phase phase;
        engine::Point to;
    };
    const Break breaks[] = {
        {"lifted", Phase::Ended, kButtons[1]},
        {"cancelled", Phase::Cancelled, kButtons[1]},
        {"slid off", Phase::Moved, {160 + 16 + 17, 120}},
    };
    for (const Break& b : breaks) {
        Stage26* stage = play<Stage26>();
        holdAll();
        // 341 frames with the one in holdAll, or 5.68 s: the fifth lamp came on at 5.5 s and the
        // sixth is not due until 6.5 s.
        frames(60 * 5 + 40);
        ASSERT_EQ(stage->getLitCount(), 5) << b.name;
        touch(b.phase, 2, b.to.x, b.to.y);
        frames(1);
        EXPECT_EQ(stage->getLitCount(), 0) << b.name;
        EXPECT_EQ(litLamps(stage), 0) << b.name;
        EXPECT_EQ(stage->getLamp(0)->getTextureRect(), kLampOff) << b.name;
        EXPECT_EQ(stage->getButton(1)->getTextureRect(), kButtonUp) << b.name;
        EXPECT_EQ(stage->getLampTimer(), 0) << b.name;
        touch(Phase::Ended, 1, kButtons[0].x, kButtons[0].y);
        // After a slide the finger is off the button but still down, so it must be ended before
        // the next round uses its id again.
        touch(Phase::Ended, 2, b.to.x, b.to.y);
        touch(Phase::Ended, 3, kButtons[2].x, kButtons[2].y);
        frames(1);
        // Takes this round's stage out of the scene before the next round plays a new one.
        stage->removeFromParent();
    }
}

TEST_F(TheButtonsOfStage26, DropTheWeightOntoTheHeroFlattenHimAndShakeTheGround) {
    Stage26* stage = play<Stage26>();
    holdAll();
    while (stage->state == Stage26::kStatePlaying) frames(1);
    frames(1);
    engine::Sprite* weight = stage->getWeight();
    ASSERT_NE(weight, nullptr);
    // The weight starts 200 points above the top of the 480-point screen; its shadow grows from a
    // tenth to full size by the landing.
    EXPECT_EQ(weight->getPosition(), engine::Point(164, 680));
    EXPECT_GT(weight->getZOrder(), stage->getHero()->getZOrder());
    EXPECT_FLOAT_EQ(stage->getWeightShadow()->getScale(), 0.1f);
    while (countEvents("sound se_rock") == 0) frames(1);
    EXPECT_EQ(weight->getPosition(), engine::Point(164, 256));
    EXPECT_FLOAT_EQ(stage->getWeightShadow()->getScale(), 1);
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    // 1/12 s after the impact the hero starts to flatten and the ground shakes.
    frames(8);
    // Eight frames are 0.13 s, a few frames past the 1/12 s delay, so both effects have begun and
    // neither is over.
    EXPECT_GT(stage->getShakeTimeLeft(), 0);
    EXPECT_LT(stage->getHero()->getScaleY(), 1);
    ASSERT_TRUE(framesUntilCleared(stage, 120));
    EXPECT_EQ(stage->getHero()->getScaleY(), 0);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    // The shake moves the background layer, which has to be back at its exact origin by the end.
    EXPECT_EQ(stage->getBackgroundLayer()->getPosition(), engine::PointZero);
}
