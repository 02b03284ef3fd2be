#include "stage40_test.h"

// The wall's boxes are kept from one frame to the next; heroes taken away or put up between two
// frames (as a retry or a test does) are what the next ball meets.
class Stage40WallChanges : public Stage40Test {
  protected:
    static constexpr int kLeftColumn[] = {0, 10, 20, 30};
    static constexpr engine::Point kLowestLeftHero{16, 192};

    // A ball rising up the left column, below the wall, after one frame that measured the wall.
    void riseUpTheLeftColumn() {
        captureEvents();
        addBall({16, 150}, {0, 1}, 250);
        frames(1);
    }

    void clearTheLeftColumn() {
        for (int index : kLeftColumn) stage->getHeroLayer()->removeChildByTag(index);
    }
};

TEST_F(Stage40WallChanges, AColumnTakenAwayLetsTheBallThrough) {
    riseUpTheLeftColumn();
    clearTheLeftColumn();
    frames(60);
    EXPECT_EQ(countEvents("sound se_hit_hero"), 0);
    EXPECT_EQ(heroCount(), 37);
}

TEST_F(Stage40WallChanges, AHeroPutUpInTheGapIsHit) {
    riseUpTheLeftColumn();
    clearTheLeftColumn();
    frames(1);
    auto* hero = engine::create<stage40::SmallHero>(30);
    ASSERT_NE(hero, nullptr);
    hero->setPosition(kLowestLeftHero);
    stage->getHeroLayer()->addChild(hero, 0, 30);
    frames(60);
    EXPECT_EQ(countEvents("sound se_hit_hero"), 1);
    EXPECT_EQ(stage->getHeroLayer()->getChildByTag(30), nullptr);
}
