/*
 * Plays Stage9 with several numbered fingers and checks that its trap door opens only when all
 * three buttons are held at once. The helpers down, move and up each send one touch and let one
 * frame pass, after which held and lit read the stage's record of touches and the pictures of
 * buttons and lamps. Once the third button is held the stage leaves its playing state, the door
 * opens and the hero falls until the stage clears; before that, letting go of a button undoes it.
 */
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage09/stage09.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;
using Phase = engine::TouchDispatcher::Phase;

namespace {
// All five tables share one index, the button's number from left to right, which is also the
// number of its lamp.
constexpr engine::Point kButtons[] = {{72, 120}, {160, 120}, {248, 120}};
const engine::Rect kPressed[] = {{224, 56, 32, 48}, {104, 56, 32, 48}, {184, 56, 32, 48}};
const engine::Rect kReleased[] = {{224, 0, 32, 48}, {224, 112, 32, 48}, {144, 56, 32, 48}};
const engine::Rect kLit[] = {{72, 0, 8, 8}, {88, 0, 8, 8}, {104, 0, 8, 8}};
const engine::Rect kUnlit[] = {{72, 16, 8, 8}, {88, 16, 8, 8}, {104, 16, 8, 8}};
}  // namespace

class TheButtonsOfStage9 : public StagePlayTest {
  protected:
    // The finger number ties the later moves and the release to this touch, so a test must keep
    // using the same one until the finger is up.
    void down(int finger, engine::Point p) {
        touch(Phase::Began, finger, p.x, p.y);
        frames(1);
    }
    void move(int finger, engine::Point p) {
        touch(Phase::Moved, finger, p.x, p.y);
        frames(1);
    }
    void up(int finger, engine::Point p) {
        touch(Phase::Ended, finger, p.x, p.y);
        frames(1);
    }
    // True only when the stage has a touch for the button and shows it pressed. A false result
    // therefore does not tell which of the two is missing, and tests that care check the picture
    // as well.
    bool held(const Stage9* stage, int i) const {
        return stage->getHeldTouch(i) != nullptr &&
               stage->getButton(i)->getTextureRect() == kPressed[i];
    }
    bool lit(const Stage9* stage, int i) const {
        return stage->getLamp(i)->getTextureRect() == kLit[i];
    }
};

TEST_F(TheButtonsOfStage9, StandInARowBelowTheHeroWithTheLampsAboveHim) {
    Stage9* stage = play<Stage9>();
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(154, 222));
    for (int i = 0; i < Stage9::kButtonCount; ++i) {
        EXPECT_EQ(stage->getButton(i)->getPosition(), kButtons[i]);
        EXPECT_EQ(stage->getButton(i)->getTextureRect(), kReleased[i]);
        EXPECT_EQ(stage->getLamp(i)->getTextureRect(), kUnlit[i]);
    }
    EXPECT_EQ(stage->getTrapDoor()->boundingBox(), engine::Rect(124, 176, 72, 48));
}

TEST_F(TheButtonsOfStage9, TwoHeldButtonsAndAThirdFingerOpenTheDoorAndTheHeroFalls) {
    Stage9* stage = play<Stage9>();
    // The fingers are numbered differently from the buttons they press, so the test would fail if
    // the stage took one for the other.
    down(1, kButtons[0]);
    down(2, kButtons[2]);
    EXPECT_TRUE(held(stage, 0) && held(stage, 2));
    EXPECT_TRUE(lit(stage, 0) && lit(stage, 2));
    EXPECT_FALSE(lit(stage, 1));
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    down(0, kButtons[1]);
    EXPECT_EQ(countEvents("sound se_button"), 3);
    EXPECT_EQ(stage->state, Stage9::kStateFalling);
    EXPECT_EQ(stage->prevState, Game::kStatePlaying);

    // By now the door shows its open picture and the hero has been moved to z order -2, behind
    // siblings of a higher order.
    frames(16);
    EXPECT_EQ(countEvents("sound se_pit"), 1);
    EXPECT_EQ(stage->getTrapDoor()->getTextureRect(), engine::Rect(144, 112, 72, 48));
    EXPECT_EQ(stage->getHero()->getZOrder(), -2);
    frames(50);
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    // A fall of 256 points takes him from y 222 to -34, below the lower edge of the screen.
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(154, 222 - 256));
    ASSERT_TRUE(framesUntilCleared(stage, 60));
    EXPECT_EQ(stage->prevState, Stage9::kStateFallen);
}

TEST_F(TheButtonsOfStage9, OneFingerPressingTheThreeInTurnNeverOpensTheDoor) {
    Stage9* stage = play<Stage9>();
    for (int round = 0; round < 3; ++round) {
        for (engine::Point p : kButtons) {
            down(0, p);
            up(0, p);
        }
    }
    // Sliding from one to the next lets go of each before it holds the next.
    down(0, kButtons[0]);
    move(0, kButtons[1]);
    move(0, kButtons[2]);
    up(0, kButtons[2]);
    // Gives a door that had been triggered ample time to show: when it does open, the pit sound
    // has come within 16 frames.
    frames(60);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    EXPECT_EQ(countEvents("sound se_pit"), 0);
    for (int i = 0; i < Stage9::kButtonCount; ++i) {
        EXPECT_FALSE(held(stage, i)) << i;
        EXPECT_FALSE(lit(stage, i)) << i;
    }
}

TEST_F(TheButtonsOfStage9, AFingerSlidOffItsButtonLetsGoThoughItStaysDown) {
    Stage9* stage = play<Stage9>();
    down(1, kButtons[0]);
    down(2, kButtons[2]);
    // 40 points above the button's centre, beyond its half height of 24 and the margin of 8.
    move(1, {72, 160});
    EXPECT_FALSE(held(stage, 0));
    EXPECT_FALSE(lit(stage, 0));
    EXPECT_EQ(stage->getButton(0)->getTextureRect(), kReleased[0]);
    // Back on the button, the finger does not hold it again: only a new touch does.
    move(1, kButtons[0]);
    down(0, kButtons[1]);
    // Three fingers are on the three buttons here, yet only two buttons are held, so the door
    // stays shut.
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    EXPECT_TRUE(held(stage, 1) && held(stage, 2));
}

// Points around the 32x48 buttons: the margin reaches 8 points beyond each edge.
TEST_F(TheButtonsOfStage9, AButtonIsHeldUpToEightPointsBesideItAndNoFurther) {
    Stage9* stage = play<Stage9>();
    // Button 1 spans x 144 to 176 and y 96 to 144.
    const struct {
        engine::Point at;
        bool holds;
    } cases[] = {{{136.5f, 120}, true},  {{135.5f, 120}, false}, {{183.5f, 120}, true},
                 {{184.5f, 120}, false}, {{160, 88.5f}, true},   {{160, 87.5f}, false},
                 {{160, 151.5f}, true},  {{160, 152.5f}, false}};
    // With the margin the button reaches from x 136 to 184 and y 88 to 152. Each pair of cases
    // lies half a point to either side of one limit, so what happens exactly on the limit is left
    // open.
    for (const auto& c : cases) {
        down(0, c.at);
        EXPECT_EQ(held(stage, 1), c.holds) << c.at.x << "," << c.at.y;
        // The neighbours' margins end at x 96 and begin at x 224, so no point tried here belongs
        // to two buttons.
        EXPECT_FALSE(held(stage, 0) || held(stage, 2));
        up(0, c.at);
    }
}

TEST_F(TheButtonsOfStage9, AfterTheDoorOpensReleasedButtonsPopUpButTheLampsStayLit) {
    Stage9* stage = play<Stage9>();
    down(0, kButtons[0]);
    down(1, kButtons[1]);
    down(2, kButtons[2]);
    ASSERT_EQ(stage->state, Stage9::kStateFalling);
    // The three fingers let go in three ways: lifted, slid off the button and cancelled. Each must
    // pop its button up.
    up(0, kButtons[0]);
    move(1, {160, 300});
    touch(Phase::Cancelled, 2, kButtons[2].x, kButtons[2].y);
    frames(1);
    for (int i = 0; i < Stage9::kButtonCount; ++i) {
        EXPECT_EQ(stage->getButton(i)->getTextureRect(), kReleased[i]) << i;
        EXPECT_TRUE(lit(stage, i)) << i;
    }
    down(3, kButtons[0]);
    // The count stays at the three presses that opened the door, so a new touch after that makes
    // no sound and holds nothing.
    EXPECT_EQ(countEvents("sound se_button"), 3);
    EXPECT_FALSE(held(stage, 0));
}

TEST_F(TheButtonsOfStage9, AFourthFingerOrATouchBesideTheButtonsDoesNothing) {
    Stage9* stage = play<Stage9>();
    down(0, kButtons[0]);
    down(1, kButtons[1]);
    // x 204 is the middle of the gap between the reach of button 1, up to 184, and that of button
    // 2, from 224.
    down(2, {204, 120});
    down(3, {160, 300});
    EXPECT_EQ(countEvents("sound se_button"), 2);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    // Lifting the two stray fingers must not release buttons that other fingers hold.
    up(2, {204, 120});
    up(3, {160, 300});
    EXPECT_TRUE(held(stage, 0) && held(stage, 1));
}

TEST_F(TheButtonsOfStage9, ACancelledFingerLetsGoOfItsButton) {
    Stage9* stage = play<Stage9>();
    down(4, kButtons[2]);
    touch(Phase::Cancelled, 4, kButtons[2].x, kButtons[2].y);
    frames(1);
    EXPECT_FALSE(held(stage, 2));
    EXPECT_FALSE(lit(stage, 2));
}
