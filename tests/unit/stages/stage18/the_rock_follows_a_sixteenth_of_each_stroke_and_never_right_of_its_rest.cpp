/*
 * Drags the rock with one finger and checks how far it follows, where it stops and when it gives
 * way to the monsters. The rock moves a sixteenth of the finger's way. During a stroke just its
 * drawn x changes, and lifting the finger makes that its position, except when the stroke carries
 * it to x 200, which ends its part at once. Its rest at x 266 is the limit to the right.
 */
#include "stage18_test.h"

using namespace stage18_test;

TEST_F(Stage18Test, AStrokeAcrossTheWholeScreenMovesTheRockAtMostTwentyPoints) {
    fullStroke();
    EXPECT_GE(rock->getPositionX(), 266 - 20);
    EXPECT_NEAR(rock->getPositionX(), 266 - 317.0f / 16, 0.01f);
    EXPECT_EQ(stage->phase, Stage18::kPhaseRockInPlace);
    EXPECT_EQ(countEvents("sound se_pit"), 0);
}

TEST_F(Stage18Test, FourFullStrokesOpenThePitAndThreeDoNot) {
    // Each stroke starts 51 points right of the rock, so the strokes shorten as it moves: 266 goes
    // to about 246.2, 227.6 and 210.2. The fourth would reach 193.9 and is held at exactly 200.
    for (int i = 0; i < 3; ++i) fullStroke();
    EXPECT_GT(rock->getPositionX(), 200);
    EXPECT_EQ(rock->state, stage18::Rock::kStateMovable);
    fullStroke();
    EXPECT_EQ(rock->getPositionX(), 200);
    EXPECT_EQ(rock->state, stage18::Rock::kStatePushedAside);
    EXPECT_EQ(countEvents("sound se_pit"), 1);
}

TEST_F(Stage18Test, WhileDraggedTheRockIsOnlyDrawnDisplaced) {
    stroke(300, 140, 20, false);
    EXPECT_EQ(rock->getPositionX(), 266);
    EXPECT_NEAR(rock->getDrawnX(), 266 - 10, 0.01f);
    touch(Phase::Ended, 0, 140, kRockY);
    frames(1);
    EXPECT_NEAR(rock->getPositionX(), 256, 0.01f);
    EXPECT_NEAR(rock->getDrawnX(), 256, 0.01f);
}

TEST_F(Stage18Test, DraggingRightNeverMovesOrDrawsTheRockRightOfItsRest) {
    // Moving 80 points right would draw the rock at 271, so the limit applies during the drag as
    // well as at the lift.
    stroke(240, 320, 20, false);
    EXPECT_EQ(rock->getDrawnX(), 266);
    touch(Phase::Ended, 0, 320, kRockY);
    frames(1);
    EXPECT_EQ(rock->getPositionX(), 266);

    stroke(300, 140);
    ASSERT_NEAR(rock->getPositionX(), 256, 0.01f);
    // Back right by more than the way it came, in two strokes: it stops at its rest x.
    stroke(205, 319);
    EXPECT_NEAR(rock->getPositionX(), 256 + 114.0f / 16, 0.01f);
    // From about 263.1 the rock would gain another 5.7 points and pass 266, so this stroke tests
    // the limit on a rock that had been moved.
    stroke(rock->getPositionX() - 35, 319, 20, false);
    EXPECT_EQ(rock->getDrawnX(), 266);
    touch(Phase::Ended, 0, 319, kRockY);
    frames(1);
    EXPECT_EQ(rock->getPositionX(), 266);
}

TEST_F(Stage18Test, TheStrokeThatCrossesTheLineEndsTheRocksPartBeforeTheFingerLifts) {
    for (int i = 0; i < 3; ++i) fullStroke();
    stroke(rock->getPositionX() + 50, 0, 20, false);
    EXPECT_EQ(rock->getPositionX(), 200);
    EXPECT_EQ(rock->getDrawnX(), 200);
    EXPECT_EQ(stage->phase, Stage18::kPhaseMonstersComing);
    // The same finger goes far to the right after the line is crossed. Neither this move nor the
    // lift may pull the rock back.
    touch(Phase::Moved, 0, 320, kRockY);
    frames(1);
    touch(Phase::Ended, 0, 320, kRockY);
    frames(1);
    EXPECT_EQ(rock->getPositionX(), 200);
    // Refused from now on.
    stroke(210, 0);
    EXPECT_EQ(rock->getPositionX(), 200);
    EXPECT_EQ(countEvents("sound se_pit"), 1);
}

TEST_F(Stage18Test, OnlyTheRockOverThePitMoves) {
    const engine::Point fixedRocks[] = {{52, 284}, {52, 132}, {266, 284}};
    for (const engine::Point& at : fixedRocks) {
        touch(Phase::Began, 0, at.x, at.y);
        frames(1);
        touch(Phase::Moved, 0, 0, at.y);
        frames(1);
        touch(Phase::Ended, 0, 0, at.y);
        frames(1);
    }
    EXPECT_EQ(rock->getPositionX(), 266);
    // A touch just beyond the rock's 16-point margin does not take it.
    stroke(266 + 36 + 16, 0);
    // This start is 52 points from the rock's centre and is refused, while fullStroke() starts at
    // 51 and is taken.
    EXPECT_EQ(rock->getPositionX(), 266);
}

// A stroke the system takes away leaves the rock drawn where it lies.
TEST_F(Stage18Test, ACancelledStrokeMovesNothing) {
    stroke(300, 140, 20, false);
    // The stroke had drawn the rock at 256. Unlike a lift, a cancel drops that displacement.
    touch(Phase::Cancelled, 0, 140, kRockY);
    frames(1);
    EXPECT_EQ(rock->getPositionX(), 266);
    EXPECT_EQ(rock->getDrawnX(), 266);
}
