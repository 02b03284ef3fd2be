#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "stage35_test.h"

TEST_F(Stage35Test, TheRockTheSwitchAndTheHeroStartWhereTheyBelong) {
    EXPECT_EQ(rock->getPosition(), (engine::Point{224, 288}));
    EXPECT_EQ(stage->getHero()->getPosition(), (engine::Point{160, 222}));
    EXPECT_EQ(stage->switchBox(), (engine::Rect{50, 112, 12, 12}));
    EXPECT_GE(stage->getBoulder()->getPosition().y - 76, 480) << "the boulder hangs unseen";
}

TEST_F(Stage35Test, LyingFlatTheRockStaysPut) {
    frames(300);
    EXPECT_NEAR(rock->getPosition().x, 224, 0.01);
    EXPECT_NEAR(rock->getPosition().y, 288, 0.01);
}

// Shaken about in every direction, the rock neither leaves the box (x 0 to 320, y 0 to 324) nor
// passes through the hero's circle; thrown hard at a wall it may sink in a few points, never half
// its size.
TEST_F(Stage35Test, ShakenEveryWayTheRockStaysInTheBoxAndOutOfTheHero) {
    constexpr float kGive = 15;
    const double ways[][2] = {{0.9, 0}, {0, 0.9}, {-0.9, 0}, {0, -0.9}, {0.7, 0.7}, {-0.7, -0.7}};
    for (int round = 0; round < 3; ++round) {
        for (const auto& way : ways) {
            tilt(way[0], way[1]);
            for (int i = 0; i < 40; ++i) {
                frames(1);
                const engine::Point p = rock->getPosition();
                ASSERT_GE(p.x, 30 - kGive);
                ASSERT_LE(p.x, 320 - 30 + kGive);
                ASSERT_GE(p.y, 30 - kGive);
                ASSERT_LE(p.y, 324 - 30 + kGive);
                ASSERT_GE(engine::ccpDistance(p, stage->getHero()->getPosition()), 60 - kGive);
            }
        }
    }
}

TEST_F(Stage35Test, AboveTheHerosMiddleTheRockIsDrawnBehindHimBelowInFront) {
    putRock({80, 240});
    frames(1);
    EXPECT_EQ(rock->getZOrder(), Stage35::kRockBehindZ);
    EXPECT_LT(rock->getZOrder(), stage->getHero()->getZOrder());
    putRock({80, 200});
    frames(1);
    EXPECT_EQ(rock->getZOrder(), Stage35::kRockInFrontZ);
    EXPECT_GT(rock->getZOrder(), stage->getHero()->getZOrder());
}
