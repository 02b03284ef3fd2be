/*
 * Follows the monsters from the shuffle of their kinds through their climb, their attack and their
 * flight from the stage. The stage tests open the pit first, which takes up to four strokes, and
 * then step frames until the phase they need. Waiting loops have a frame limit, so a phase that
 * never comes ends in a failed check instead of a hang.
 */
#include <array>
#include <cmath>

#include "game/stages/common/hero.h"
#include "stage18_test.h"

using namespace stage18_test;

TEST(Stage18Shuffle, KeepsEightOfEachKindAndDependsOnlyOnItsSeed) {
    std::vector<int> base;
    // Eight entries for each of the kinds 0 to 3 make the 32 monsters; a shuffle may reorder them
    // but not change these counts.
    for (int kind = 0; kind < 4; ++kind) base.insert(base.end(), 8, kind);
    std::vector<std::vector<int>> orders;
    for (uint32_t seed : {0u, 1u, 2u, 12345u, 2147483647u, 4294967295u}) {
        std::vector<int> list = base;
        Stage18::fisherYatesShuffle(list, seed);
        std::array<int, 4> counts{};
        for (int kind : list) ++counts[kind];
        EXPECT_EQ(counts, (std::array<int, 4>{8, 8, 8, 8}));
        std::vector<int> again = base;
        Stage18::fisherYatesShuffle(again, seed);
        EXPECT_EQ(list, again);
        orders.push_back(list);
    }
    // 0 is no seed for the generator: it counts as 1, as does 2^31 - 1 (0 modulo the modulus).
    EXPECT_EQ(orders[0], orders[1]);
    EXPECT_EQ(orders[4], orders[1]);
    EXPECT_NE(orders[1], orders[2]);
    EXPECT_NE(orders[2], orders[3]);
}

TEST_F(Stage18Test, ThirtyTwoMonstersOfFourKindsClimbOutOfThePitIntoARingAroundTheHero) {
    openThePit();
    const std::vector<stage18::Monster*> out = monsters();
    ASSERT_EQ(out.size(), 32u);
    EXPECT_EQ(stage->getMonstersOnTheirWay(), 32);
    std::array<int, 4> counts{};
    const engine::Point hero = stage->getHero()->getPosition();
    for (size_t k = 0; k < out.size(); ++k) {
        stage18::Monster* monster = out[k];
        ++counts[monster->getKind()];
        // They start in the pit, their feet 8 points above its bottom edge.
        EXPECT_EQ(monster->getPositionX(), 264);
        EXPECT_EQ(monster->getPositionY() - monster->getContentSize().height / 2, 112);
        // The ring's centre lies 14 points below the hero's position, so the offset is measured
        // from there.
        const engine::Point offset = monster->getHome() - hero + engine::Point{0, 14};
        // The monsters come in the order of their angles: 32 steps of 11.25 degrees make the full
        // circle, with k = 8 at 90 degrees.
        const float a = static_cast<float>(k) * 11.25f * static_cast<float>(M_PI) / 180;
        // Dividing by the cosine gives back the horizontal radius. Less 56 it must be 0, 30, 60 or
        // 90, so the radius itself is 56, 86, 116 or 146.
        const float rx = offset.x / std::cos(a) - 28 - 28;
        // Near 90 and 270 degrees the cosine is close to 0 and the division would magnify rounding
        // errors, so those monsters are checked by height alone.
        if (std::fabs(std::cos(a)) > 0.2f) {
            // Half a point is added before the remainder is taken, so a radius a hair below a
            // multiple of 30 gives nearly 0.5 and not nearly 30.
            EXPECT_NEAR(std::fmod(rx + 0.5f, 30.0f), 0.5f, 0.1f) << k;
            EXPECT_GE(rx, -0.1f);
            EXPECT_LE(rx, 90.1f);
        }
        if (std::fabs(std::sin(a)) > 0.2f) {
            const float ry = offset.y / std::sin(a) - 32;
            EXPECT_NEAR(std::fmod(ry + 0.5f, 30.0f), 0.5f, 0.1f) << k;
            EXPECT_LE(ry, 60.1f);
        }
    }
    EXPECT_EQ(counts, (std::array<int, 4>{8, 8, 8, 8}));
}

TEST_F(Stage18Test, TheFirstArrivalsWanderAndAttackWhileOthersAreStillOnTheirWay) {
    openThePit();
    int attacksWhileComing = 0;
    bool someWandered = false;
    for (int i = 0; i < 600 && stage->phase == Stage18::kPhaseMonstersComing; ++i) {
        frames(1);
        attacksWhileComing = countEvents("sound se_attack");
        for (stage18::Monster* monster : monsters()) {
            const engine::Point off = monster->getPosition() - monster->getHome();
            // A zero offset means the monster stands exactly at its home. Wandering is looked for
            // within 16 points of it on both axes.
            if (off != engine::PointZero && std::fabs(off.x) <= 16 && std::fabs(off.y) <= 16)
                someWandered = true;
        }
    }
    EXPECT_EQ(stage->phase, Stage18::kPhaseAttack);
    EXPECT_EQ(stage->getMonstersOnTheirWay(), 0);
    EXPECT_TRUE(someWandered);
    EXPECT_GT(attacksWhileComing, 0);
}

TEST_F(Stage18Test, FourSecondsOfAttackBringTheHeroDownAndTheMonstersRunOff) {
    openThePit();
    for (int i = 0; i < 600 && stage->phase == Stage18::kPhaseMonstersComing; ++i) frames(1);
    ASSERT_EQ(stage->phase, Stage18::kPhaseAttack);
    // The attack's clock starts with the frame of the last arrival.
    EXPECT_FLOAT_EQ(stage->time, 1.0f / 60);
    // The count starts at 1 because the clock already holds one frame. Four seconds are 240
    // frames, and the two extra allow for rounding in the summed time.
    int attackFrames = 1;
    for (; attackFrames < 300 && countEvents("sound se_hero_down") == 0; ++attackFrames) frames(1);
    EXPECT_GE(attackFrames, 240);
    EXPECT_LE(attackFrames, 242);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(stage->phase, Stage18::kPhaseHeroFading);
    EXPECT_EQ(stage->getHero()->getTextureRect(), Hero::kFallenRect);

    // No more attacks once he has fallen, even when a monster still reports a step.
    const int attacks = countEvents("sound se_attack");
    // The calls go straight to the stage, so the result does not depend on whether a monster
    // happens to step just then.
    for (int i = 0; i < 50; ++i) stage->monsterAttack();
    EXPECT_EQ(countEvents("sound se_attack"), attacks);

    ASSERT_TRUE(framesUntilCleared(stage, 120));
    EXPECT_FALSE(stage->getHero()->isVisible());
    frames(300);
    for (stage18::Monster* monster : monsters()) {
        const float half = monster->getContentSize().width / 2;
        const float x = monster->getPositionX();
        // Each monster ends with its centre half its width beyond the nearer edge, so it is just
        // out of view. One 40 points wide would stop at 340 or at -20.
        EXPECT_NEAR(x > 160 ? x - 320 : -x, half, 0.01f);
        EXPECT_EQ(monster->isFlipX(), x > 160);
    }
}

TEST_F(Stage18Test, WhateverStandsLowerIsDrawnInFront) {
    openThePit();
    frames(120);
    for (engine::Node* child : stage->getPlayLayer()->getChildren()) {
        // The order falls as the feet rise: feet at 112 give 368, feet at 100 give 380 and are
        // drawn in front. After two seconds of movement this holds only if the order is kept up to
        // date as they walk.
        EXPECT_EQ(child->getZOrder(), 480 - static_cast<int>(child->getPositionY() -
                                                             child->getContentSize().height / 2));
    }
}
