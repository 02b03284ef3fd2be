/*
 * Checks where the ten heroes of stage 24 start and how the tilt moves them. The fixture starts
 * the device flat, so nothing pulls along the screen until a test calls tilt; frames then runs the
 * physics and the positions are read back from the hero layer.
 */
#include <cmath>

#include "stage24_test.h"

TEST_F(Stage24Test, TenHeroesStandAtTheirPlacesAroundTheHole) {
    ASSERT_EQ(heroCount(), Stage24::kHeroCount);
    EXPECT_EQ(stage->getHole()->getPosition(), (engine::Point{160, 188}));
    EXPECT_EQ(heroes()[0]->getPosition(), (engine::Point{96, 272}));
    EXPECT_EQ(heroes()[9]->getPosition(), (engine::Point{136, 104}));
    // A lower z-order draws the falling heroes behind the floor.
    EXPECT_LT(stage->getFallingLayer()->getZOrder(), stage->getLowerBackground()->getZOrder());
}

TEST_F(Stage24Test, LyingFlatLeavesEveryHeroWhereHeStands) {
    std::vector<engine::Point> before;
    for (PhysicsHero24* hero : heroes()) before.push_back(hero->getPosition());
    frames(600);
    // The loop below indexes heroes() by the old count, so a hero lost to the hole must stop the
    // test here.
    ASSERT_EQ(heroCount(), Stage24::kHeroCount);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(heroes()[i]->getPosition().x, before[i].x, 0.01) << "hero " << i;
        EXPECT_NEAR(heroes()[i]->getPosition().y, before[i].y, 0.01) << "hero " << i;
    }
    EXPECT_EQ(stage->state, Game::kStatePlaying);
}

// Shaken about in every direction for a while, no hero leaves the box x 0 to 320, y 0 to 304;
// pressed by the others, one may sink a few points into a wall, never half his size.
TEST_F(Stage24Test, ShakenEveryWayTheHeroesStayInsideTheBox) {
    constexpr float kGive = 8;
    // The squares of a pair must not add up to more than 1, as tilt takes the root of the rest:
    // 0.7 and 0.7 leave 0.02.
    const double ways[][2] = {{0.9, 0}, {0, 0.9}, {-0.9, 0}, {0, -0.9}, {0.7, 0.7}, {-0.7, -0.7}};
    for (int round = 0; round < 3; ++round) {
        for (const auto& way : ways) {
            tilt(way[0], way[1]);
            for (int i = 0; i < 40; ++i) {
                frames(1);
                for (PhysicsHero24* hero : heroes()) {
                    const engine::Point p = hero->getPosition();
                    // A hero's centre keeps 16 points from a wall, less the give: x may run from 8
                    // to 312.
                    ASSERT_GE(p.x, 16 - kGive);
                    ASSERT_LE(p.x, 320 - 16 + kGive);
                    ASSERT_GE(p.y, 16 - kGive);
                    ASSERT_LE(p.y, 304 - 16 + kGive);
                }
            }
        }
    }
}

TEST_F(Stage24Test, ATiltPushesEveryHeroTheSameWay) {
    std::vector<engine::Point> before;
    for (PhysicsHero24* hero : heroes()) before.push_back(hero->getPosition());
    tilt(0.5, 0);
    frames(6);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_GT(heroes()[i]->getPosition().x, before[i].x) << "hero " << i;
        EXPECT_NEAR(heroes()[i]->getPosition().y, before[i].y, 0.5) << "hero " << i;
    }
}
