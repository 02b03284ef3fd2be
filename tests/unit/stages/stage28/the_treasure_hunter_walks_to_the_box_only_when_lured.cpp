/*
 * Drives the hunter directly, without the stage or the press, through the two calls that steer
 * him. moveToBox sends him from point A to point B if he stands waiting, and pressMachineStart
 * turns him round if he is on his way. In his other states both calls leave him as he is, and die
 * ends it from the box.
 */
#include "engine/base/ref.h"
#include "game/stages/stage28/hero28.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;

class TheTreasureHunter : public StagePlayTest {
  protected:
    Hero28* standAtTheRight() {
        Hero28* hero = engine::create<Hero28>(27, engine::Point(8, 160));
        scene->addChild(hero);
        return hero;
    }
    // 172 points at 256 points a second, and a frame for the arrival.
    static constexpr int kWalkFrames = 42;
};

TEST_F(TheTreasureHunter, WaitsAtTheRightUntilLured) {
    Hero28* hero = standAtTheRight();
    EXPECT_EQ(hero->getPointA(), engine::Point(268, 120));
    EXPECT_EQ(hero->getPointB(), engine::Point(96, 120));
    EXPECT_EQ(hero->getBoxPoint(), engine::Point(8, 160));
    EXPECT_EQ(hero->getPosition(), hero->getPointA());
    // A falling press means nothing to a hunter who is still waiting.
    hero->pressMachineStart();
    frames(120);
    EXPECT_EQ(hero->state, Hero28::kStateAtA);
    EXPECT_EQ(hero->getPosition(), hero->getPointA());
}

TEST_F(TheTreasureHunter, LuredWalksToTheBoxAndStaysThere) {
    Hero28* hero = standAtTheRight();
    hero->moveToBox();
    EXPECT_EQ(hero->state, Hero28::kStateWalkingToBox);
    EXPECT_FALSE(hero->isFlipX());
    // A second lure on the way must not start the walk over: he still arrives within 42 frames.
    hero->moveToBox();
    frames(kWalkFrames);
    EXPECT_EQ(hero->state, Hero28::kStateAtBox);
    EXPECT_EQ(hero->getPosition(), hero->getPointB());
    hero->moveToBox();
    hero->pressMachineStart();
    frames(120);
    EXPECT_EQ(hero->state, Hero28::kStateAtBox);
    EXPECT_EQ(hero->getPosition(), hero->getPointB());
}

TEST_F(TheTreasureHunter, TurnsBackWhenThePressFallsOnHisWayAndCanBeLuredAgain) {
    Hero28* hero = standAtTheRight();
    hero->moveToBox();
    frames(20);
    // After 20 frames he has covered about 85 of the 172 points, so the way back easily fits into
    // kWalkFrames.
    hero->pressMachineStart();
    EXPECT_EQ(hero->state, Hero28::kStateWalkingBack);
    EXPECT_TRUE(hero->isFlipX());
    // A lure while he walks back is dropped and not kept for later: he ends at A and stays there
    // until lured anew.
    hero->moveToBox();
    frames(kWalkFrames);
    EXPECT_EQ(hero->state, Hero28::kStateAtA);
    EXPECT_EQ(hero->getPosition(), hero->getPointA());
    EXPECT_FALSE(hero->isFlipX());
    hero->moveToBox();
    frames(kWalkFrames);
    EXPECT_EQ(hero->state, Hero28::kStateAtBox);
}

TEST_F(TheTreasureHunter, DiesSilentlyAndKeepsHisPicture) {
    Hero28* hero = standAtTheRight();
    hero->moveToBox();
    frames(kWalkFrames);
    // Capturing begins after the walk, so the empty list below speaks for die() alone.
    captureEvents();
    const engine::Rect picture = hero->getTextureRect();
    hero->die();
    EXPECT_EQ(hero->state, Hero28::kStateDead);
    EXPECT_EQ(hero->getTextureRect(), picture);
    EXPECT_TRUE(events.empty());
}
