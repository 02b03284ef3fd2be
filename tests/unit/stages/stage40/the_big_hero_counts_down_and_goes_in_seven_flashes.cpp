/*
 * Follows damage to the heroes of stage 40, from the points and counter of the big hero to the
 * flashes left when a hero goes. The first test works on a hero without a stage; the others place
 * a single ball below a hero and step one frame. They empty the ball batch first, so that the hits
 * counted come from the placed ball alone.
 */
#include "game/effects/hit_effect.h"
#include "game/ui/number_counter.h"
#include "stage40_test.h"

using engine::Point;

class Stage40BigHero : public Stage40Test {
  protected:
    int hitEffects() const {
        // Flashes are direct children of the container, so a search one level deep finds them.
        int n = 0;
        for (engine::Node* child : stage->getContainer()->getChildren()) {
            if (dynamic_cast<HitEffect*>(child)) ++n;
        }
        return n;
    }
};

TEST_F(Stage40BigHero, TheCounterKeepsItsDigitsOverHisMiddle) {
    stage40::BigHero* hero = stage40::BigHero::create();
    NumberCounter* counter = hero->getCounter();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->getValue(), 99);
    EXPECT_EQ(counter->getPosition(), Point(50, 72));
    // 89 hits bring 99 down to 10, the last value with two digits; the position must not change
    // until then.
    for (int i = 0; i < 89; ++i) EXPECT_TRUE(hero->damage(1));
    EXPECT_EQ(counter->getValue(), 10);
    EXPECT_EQ(counter->getPosition(), Point(50, 72));
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(hero->damage(1));
    EXPECT_EQ(hero->getHP(), 1);
    EXPECT_EQ(counter->getValue(), 1);
    // With a single digit the counter moves 11 points left to stay over his middle.
    EXPECT_EQ(counter->getPosition(), Point(39, 72));
    // The result tells whether he still stands, so the hit that takes the last point already
    // returns false.
    EXPECT_FALSE(hero->damage(1));
    EXPECT_EQ(hero->getHP(), 0);
    EXPECT_FALSE(hero->damage(5)) << "the points never go below 0";
    EXPECT_EQ(hero->getHP(), 0);
}

TEST_F(Stage40BigHero, HisLastPointGoesInSevenFlashesAndTheWallStillStands) {
    removeSmallHeroes();
    fingerDown(20, 300);
    stage->getBallBatch()->removeAllChildren();
    stage->getBigHero()->setHP(1);
    // The ball is splittable on purpose: a count of one afterwards shows that the final hit does
    // not split it.
    addBall({150, 300}, {0, 1}, 900, true);
    captureEvents();
    frames(1);
    EXPECT_EQ(stage->getBigHero(), nullptr);
    EXPECT_EQ(heroCount(), 0);
    EXPECT_EQ(hitEffects(), 7);
    EXPECT_EQ(balls().size(), 1u) << "a destroyed hero splits nothing";
    EXPECT_EQ(countEvents("sound se_hit_hero"), 1);
}

TEST_F(Stage40BigHero, ASmallHeroGoesInOneFlashAtOneHit) {
    fingerDown(20, 300);
    stage->getBallBatch()->removeAllChildren();
    // Hero 35 (row 3, column 5) stands at (176, 192), box (160, 176) to (192, 208).
    addBall({176, 170}, {0, 1}, 600);
    frames(1);
    EXPECT_EQ(stage->getHeroLayer()->getChildByTag(35), nullptr);
    EXPECT_EQ(heroCount(), 40);
    EXPECT_EQ(hitEffects(), 1);
    EXPECT_LT(balls()[0]->getBallDir().y, 0);
    // The step of 10 points would end at 180, inside the box; the ball is put back 4 points below
    // its bottom at 176.
    EXPECT_FLOAT_EQ(balls()[0]->getPositionY(), 172);
}
