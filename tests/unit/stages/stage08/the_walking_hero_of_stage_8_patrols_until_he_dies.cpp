#include <cmath>

#include "engine/base/ref.h"
#include "game/stages/stage08/hero8.h"
#include "game/util/mersenne_twister.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;

class TheWalkingHero : public StagePlayTest {
  protected:
    Hero8* walkOn() {
        init_genrand(8);
        Hero8* hero = engine::create<Hero8>(7);
        scene->addChild(hero);
        return hero;
    }
    // Frames until he stands on `x`; -1 when he does not within `limit`.
    int framesUntilAt(Hero8* hero, float x, int limit) {
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (hero->getPositionX() == x) return i;
        }
        return -1;
    }
    // Frames until he leaves the spot he stands on; -1 when he does not within `limit`.
    int framesUntilOff(Hero8* hero, int limit) {
        const engine::Point spot = hero->getPosition();
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (hero->getPosition() != spot) return i;
        }
        return -1;
    }
};

TEST_F(TheWalkingHero, StartsAtTheLeftFacingRightOnHisWayToTheRight) {
    Hero8* hero = walkOn();
    EXPECT_EQ(hero->getPointA(), engine::Point(60, 190));
    EXPECT_EQ(hero->getPointB(), engine::Point(260, 190));
    EXPECT_EQ(hero->getAnchorPoint(), engine::Point(0.5f, 0));
    EXPECT_EQ(hero->getPosition(), hero->getPointA());
    EXPECT_EQ(hero->getPointIndex(), 1);
    EXPECT_TRUE(hero->isFlipX());
}

TEST_F(TheWalkingHero, GoesBackAndForthAtAtLeast96PointsASecondWithPausesAtTheEnds) {
    Hero8* hero = walkOn();
    // 200 points at 96 to 255 points a second, then a pause of 30 to 59 frames; the next walk
    // starts in the frame after the pause and first moves him in the one after that.
    int walked = framesUntilAt(hero, 260, 200);
    for (int leg = 1; leg <= 8; ++leg) {
        ASSERT_GE(walked, 200 * 60 / 255) << leg;
        ASSERT_LE(walked, 200 * 60 / 96 + 1) << leg;
        const bool atTheRight = leg % 2 == 1;
        const int paused = framesUntilOff(hero, 120);
        EXPECT_GE(paused, 30) << leg;
        EXPECT_LE(paused, 59 + 2) << leg;
        EXPECT_EQ(hero->isFlipX(), !atTheRight) << leg;
        walked = paused > 0 ? 1 + framesUntilAt(hero, atTheRight ? 60 : 260, 200) : -1;
    }
}

TEST_F(TheWalkingHero, DiesWhereHeStands) {
    Hero8* hero = walkOn();
    frames(30);
    captureEvents();
    const engine::Point there = hero->getPosition();
    hero->die();
    EXPECT_EQ(hero->state, 1);
    EXPECT_EQ(hero->getTextureRect(), Hero::kFallenRect);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(hero->getActionByTag(Hero8::kWalkActionTag), nullptr);
    frames(600);
    EXPECT_EQ(hero->getPosition(), there);
}
