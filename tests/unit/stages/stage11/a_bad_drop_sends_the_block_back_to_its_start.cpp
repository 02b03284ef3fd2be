#include "stage11_test.h"

using namespace stage11_test;

namespace {
struct Drop {
    const char* what;
    int color;
    engine::Point corner;  // the block's lower-left corner in board points
    bool fits;
    Place place;
};

// Purple is 16×32, yellow 24×24. A block snaps to the nearest cell by truncation toward zero, so
// a block less than 12 points off the left edge or up to 11 points over the top edge still snaps
// in; 12 points off the left edge is column -1.
const Drop kDrops[] = {
    {"purple exactly on column 0", kPurple, {0, 0}, true, {0, 0}},
    {"purple 3 points off its cell", kPurple, {3, -3}, true, {0, 0}},
    {"purple 11.5 points left of the tray", kPurple, {-11.5f, 0}, true, {0, 0}},
    {"purple 12 points left of the tray", kPurple, {-12, 0}, false, {}},
    {"purple's top 11 points over the tray", kPurple, {0, 11}, true, {0, 0}},
    {"purple's top 12 points over the tray", kPurple, {0, 12}, false, {}},
    {"purple sticking out on the right", kPurple, {40, 0}, false, {}},
    {"purple on column 4, just inside", kPurple, {32, 0}, true, {4, 0}},
    {"yellow sticking out at the bottom", kYellow, {8, -8}, false, {}},
    {"yellow far from the tray", kYellow, {-100, 200}, false, {}},
    {"yellow far below the tray", kYellow, {8, -200}, false, {}},
};
}  // namespace

TEST_F(Stage11Test, DropsFitOnlyInsideTheTray) {
    for (const Drop& drop : kDrops) {
        SCOPED_TRACE(drop.what);
        carry(drop.color, fingerFor(drop.color, drop.corner));
        const Block* block = stage->getBlock(drop.color);
        if (drop.fits) {
            EXPECT_EQ(block->getColumn(), drop.place.column);
            EXPECT_EQ(block->getRow(), drop.place.row);
            // Back out of the tray for the next case.
            stage->getBlock(drop.color)->resetBlockPos();
        } else {
            expectAtStart(drop.color);
        }
    }
    EXPECT_EQ(stage->phase, Stage11::kPhasePacking);
}

TEST_F(Stage11Test, ABlockDroppedOnAnotherGoesBack) {
    carryToCell(kYellow, 1, 0);
    carryToCell(kBlue, 2, 1);
    expectAtStart(kBlue);
    carryToCell(kBlue, 4, 0);
    EXPECT_EQ(stage->getBlock(kBlue)->getColumn(), 4);
    EXPECT_EQ(countEvents("sound se_puzzle_set"), 2);
}

// The carried block still counts as lying on its old cells.
TEST_F(Stage11Test, ABlockPickedUpFromTheTrayCannotGoBackOverItsOwnCells) {
    for (const Place& again : {Place{0, 0}, Place{1, 0}, Place{0, 1}}) {
        carryToCell(kPurple, 0, 0);
        ASSERT_EQ(stage->getBlock(kPurple)->getColumn(), 0);
        carryToCell(kPurple, again.column, again.row);
        expectAtStart(kPurple);
    }
    carryToCell(kPurple, 0, 0);
    carryToCell(kPurple, 4, 0);
    EXPECT_EQ(stage->getBlock(kPurple)->getColumn(), 4);
}

TEST_F(Stage11Test, ATouchOnNoBlockIsClaimedAndDoesNothing) {
    touch(Phase::Began, 0, 160, 300);
    frames(1);
    EXPECT_EQ(stage->getDraggedBlock(), nullptr);
    touch(Phase::Ended, 0, 156, 100);
    frames(1);
    for (int color = 0; color < Block::kColorCount; ++color) expectAtStart(color);
    EXPECT_EQ(countEvents("sound"), 0);
}

TEST_F(Stage11Test, APickUpReachesSixteenPointsAroundTheBlock) {
    // Blue lies centred on (88, 176), 16×16: its box with the margin spans x 64 to 104.
    touch(Phase::Began, 0, 64, 176);
    frames(1);
    EXPECT_EQ(stage->getDraggedBlock(), stage->getBlock(kBlue));
    touch(Phase::Cancelled, 0, 64, 176);
    frames(1);
    EXPECT_EQ(stage->getDraggedBlock(), nullptr);
    expectAtStart(kBlue);
    touch(Phase::Began, 0, 63, 176);
    frames(1);
    EXPECT_EQ(stage->getDraggedBlock(), nullptr);
}

TEST_F(Stage11Test, TheCarriedBlockFloatsAboveTheFingerInFrontOfTheOthers) {
    touch(Phase::Began, 0, 88, 176);
    frames(1);
    touch(Phase::Moved, 0, 200, 60);
    frames(1);
    const Block* blue = stage->getBlock(kBlue);
    EXPECT_EQ(blue->getZOrder(), 1);
    EXPECT_EQ(centreOf(kBlue), engine::Point(200, 108));
    touch(Phase::Ended, 0, 200, 60);
    frames(1);
    EXPECT_EQ(blue->getZOrder(), 0);
}

// Another finger that goes down while a block is carried neither picks up a block nor drops the
// carried one.
TEST_F(Stage11Test, OnlyTheFingerThatPickedTheBlockUpCarriesIt) {
    const engine::Point from = centreOf(kPurple);
    const engine::Point to = fingerForCell(kPurple, 0, 0);
    touch(Phase::Began, 0, from.x, from.y);
    frames(1);
    const engine::Point blue = centreOf(kBlue);
    touch(Phase::Began, 1, blue.x, blue.y);
    frames(1);
    touch(Phase::Moved, 1, 20, 300);
    touch(Phase::Ended, 1, 20, 300);
    frames(1);
    EXPECT_EQ(stage->getDraggedBlock(), stage->getBlock(kPurple));
    expectAtStart(kBlue);
    touch(Phase::Moved, 0, to.x, to.y);
    touch(Phase::Ended, 0, to.x, to.y);
    frames(1);
    EXPECT_EQ(stage->getBlock(kPurple)->getColumn(), 0);
    EXPECT_EQ(stage->getDraggedBlock(), nullptr);
}

TEST_F(Stage11Test, ABadDropDuringTheFireSendsTheBlockBackAndTheClearGoesOn) {
    for (int color : {kPurple, kYellow, kGreen, kRed, kBlue}) {
        carryToCell(color, kSolution[color].column, kSolution[color].row);
    }
    ASSERT_EQ(stage->phase, Stage11::kPhaseBurning);
    carryToCell(kRed, 1, 2);
    expectAtStart(kRed);
    EXPECT_EQ(countEvents("sound se_fire"), 1);
    ASSERT_TRUE(framesUntilCleared(stage, 150));
}
