/*
 * Packs the five blocks into the tray with a scripted finger and follows the stage to its clear.
 * Each carry must leave its block on the solution cell; the fifth starts the fire, and the hero
 * goes down only after that. One parameterised test does this in three orders, and a second stops
 * at four blocks to show that a partial packing starts nothing.
 */
#include <algorithm>
#include <array>

#include "game/effects/fire_effect.h"
#include "game/stages/common/hero.h"
#include "stage11_test.h"

using namespace stage11_test;

class TheOnePackingOfStage11 : public Stage11Test,
                               public ::testing::WithParamInterface<std::array<int, 5>> {};

TEST_P(TheOnePackingOfStage11, ClearsTheStageThroughTheFire) {
    for (int color : GetParam()) {
        ASSERT_EQ(stage->phase, Stage11::kPhasePacking);
        carryToCell(color, kSolution[color].column, kSolution[color].row);
        EXPECT_EQ(stage->getBlock(color)->getColumn(), kSolution[color].column);
        EXPECT_EQ(stage->getBlock(color)->getRow(), kSolution[color].row);
    }
    EXPECT_EQ(countEvents("sound se_puzzle_set"), 5);
    EXPECT_EQ(countEvents("sound se_fire"), 1);
    EXPECT_EQ(stage->phase, Stage11::kPhaseBurning);
    FireEffect* fire = nullptr;
    for (engine::Node* child : stage->getChildren()) {
        if (auto* found = dynamic_cast<FireEffect*>(child)) fire = found;
    }
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->getKind(), FireEffect::kFireStage11);

    EXPECT_EQ(countEvents("sound se_hero_down"), 0);
    ASSERT_TRUE(framesUntilCleared(stage, 150));
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(stage->getHero()->getTextureRect(), Hero::kFallenRect);
    EXPECT_FALSE(stage->getHero()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Orders, TheOnePackingOfStage11,
    ::testing::Values(std::array<int, 5>{kPurple, kYellow, kGreen, kRed, kBlue},
                      std::array<int, 5>{kBlue, kRed, kGreen, kYellow, kPurple},
                      std::array<int, 5>{kRed, kPurple, kBlue, kGreen, kYellow}));

TEST_F(Stage11Test, PlacesTheBlocksOnTheirCellsAndNotBeforeTheFifthIsTheHeroBurnt) {
    for (int color : {kPurple, kYellow, kGreen, kRed}) {
        carryToCell(color, kSolution[color].column, kSolution[color].row);
    }
    EXPECT_FALSE(stage->checkClear());
    uint32_t rows[Stage11::kBoardRows];
    stage->currentFillMap(rows);
    // One bit per column, bit 0 for column 0: 0x3F is a full row of six, and 0x0F leaves columns 4
    // and 5 free, where blue belongs.
    EXPECT_EQ(rows[0], 0x3Fu);
    EXPECT_EQ(rows[1], 0x3Fu);
    EXPECT_EQ(rows[2], 0x0Fu);
    EXPECT_EQ(rows[3], 0x0Fu);
    // Column 1 times 8 points gives x = 8; y is 0 because rows count down from the top while
    // points count up.
    EXPECT_EQ(stage->getBlock(kRed)->getPosition(), engine::Point(8, 0));
    frames(120);
    EXPECT_EQ(countEvents("sound se_fire"), 0);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
}
