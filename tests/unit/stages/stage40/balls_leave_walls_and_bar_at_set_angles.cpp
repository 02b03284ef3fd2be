/*
 * Checks the bounce functions of stage 40 on bare points and directions, with no stage or frames.
 * The wall and box functions change the position and direction passed in and return what was
 * struck, so both are set afresh before each call. The bar and launch functions only return a new
 * direction. Results are compared in degrees, where 90 is straight up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/stages/stage40/bounce.h"

using engine::Point;

namespace {
// Angles run from -180 to 180, so a ball heading down to the left reads as -120, not 240.
float degreesOf(Point dir) {
    return engine::radiansToDegrees(engine::ccpToAngle(dir));
}
}  // namespace

TEST(Stage40Bounces, AGrazingBallLeavesASideWallAt60Degrees) {
    Point p{2, 200};
    // A plain mirror of 170 degrees would be 10, nearly level; the wall raises it to 60 so that
    // the ball keeps climbing.
    Point dir = stage40::unitAtDegrees(170);
    EXPECT_EQ(stage40::bounceOffWalls(p, dir), 1);
    EXPECT_FLOAT_EQ(p.x, stage40::kLeftWall);
    EXPECT_NEAR(degreesOf(dir), 60, 1e-4);

    p = {318, 200};
    // The same limit holds for falling balls: -10 mirrors to -170 and is steepened to -120.
    dir = stage40::unitAtDegrees(-10);
    EXPECT_EQ(stage40::bounceOffWalls(p, dir), 1);
    EXPECT_FLOAT_EQ(p.x, stage40::kRightWall);
    EXPECT_NEAR(degreesOf(dir), -120, 1e-4);
}

TEST(Stage40Bounces, ASteeplyClimbingBallKeepsItsAngleOffASideWall) {
    Point p{1, 200};
    Point dir = stage40::unitAtDegrees(110);
    stage40::bounceOffWalls(p, dir);
    // The mirror of 110 is 70, already steeper than 60, so no limit applies.
    EXPECT_NEAR(degreesOf(dir), 70, 1e-4);
}

TEST(Stage40Bounces, TheTopSendsAShallowBallDownAt45AndASteepOneBackAsItCame) {
    Point p{100, 390};
    Point dir = stage40::unitAtDegrees(20);
    EXPECT_EQ(stage40::bounceOffWalls(p, dir), 1);
    EXPECT_FLOAT_EQ(p.y, stage40::kTopWall);
    // 20 mirrors to -20, which is too flat and becomes -45, while 80 below simply becomes -80.
    EXPECT_NEAR(degreesOf(dir), -45, 1e-4);

    p = {100, 390};
    dir = stage40::unitAtDegrees(80);
    stage40::bounceOffWalls(p, dir);
    EXPECT_NEAR(degreesOf(dir), -80, 1e-4);
}

TEST(Stage40Bounces, ACornerCountsBothWalls) {
    Point p{317, 389};
    Point dir = stage40::unitAtDegrees(30);
    EXPECT_EQ(stage40::bounceOffWalls(p, dir), 2);
    EXPECT_EQ(p, Point(stage40::kRightWall, stage40::kTopWall));
    EXPECT_LT(dir.x, 0);
    EXPECT_LT(dir.y, 0);
}

TEST(Stage40Bounces, ABoxSendsABallBackOutOfTheSideItCameThrough) {
    const engine::Rect box{100, 100, 32, 32};
    Point p{101, 131};
    Point dir{0.6f, -0.8f};
    // The earlier position (96, 136) is left of the box and above it, so both parts of the
    // direction flip and the ball returns to that point.
    stage40::BoxHit hit = stage40::bounceOffBox(box, {96, 136}, p, dir);
    EXPECT_TRUE(hit.leftOrRight);
    EXPECT_TRUE(hit.top);
    EXPECT_EQ(hit.sides(), 2);
    EXPECT_EQ(p, Point(96, 136));
    EXPECT_EQ(dir, Point(-0.6f, 0.8f));

    p = {110, 110};
    dir = {0, 1};
    // Here the earlier position lies within the box, so no side was crossed.
    hit = stage40::bounceOffBox(box, {110, 105}, p, dir);
    EXPECT_FALSE(hit.any()) << "a ball already inside the box passes through";
    EXPECT_EQ(dir, Point(0, 1));
}

TEST(Stage40Bounces, TheBarAimsByWhereItIsStruck) {
    EXPECT_NEAR(degreesOf(stage40::directionOffBar(160, 160, 64)), 90, 1e-4);
    // A strike 32 points off the middle, half of the width 64, turns the ball 30 degrees from
    // upright.
    EXPECT_NEAR(degreesOf(stage40::directionOffBar(192, 160, 64)), 60, 1e-4);
    EXPECT_NEAR(degreesOf(stage40::directionOffBar(128, 160, 64)), 120, 1e-4);
}

TEST(Stage40Bounces, TheFirstShotGoesUpwardsBetween30And150Degrees) {
    const Point bar{160, 64};
    EXPECT_NEAR(degreesOf(stage40::launchDirection(bar, {260, 164})), 45, 1e-4);
    EXPECT_NEAR(degreesOf(stage40::launchDirection(bar, {260, -36})), 45, 1e-4)
        << "a finger below the bar is mirrored upwards";
    // The finger is 159 across and 6 up, about 2 degrees, which is raised to the lower limit of
    // 30.
    EXPECT_NEAR(degreesOf(stage40::launchDirection(bar, {319, 70})), 30, 1e-4);
    EXPECT_NEAR(degreesOf(stage40::launchDirection(bar, {0, 64})), 150, 1e-4);
    EXPECT_NEAR(degreesOf(stage40::launchDirection(bar, {160, 10})), 90, 1e-4);
}

TEST(Stage40Bounces, AFingerRightOnTheBarLaunchesStraightUp) {
    // Finger and bar coincide, so the difference is zero and has no direction. Taken as an angle
    // it would read 0 and be raised to 30.
    const Point dir = stage40::launchDirection({160, 64}, {160, 64});
    EXPECT_NEAR(dir.x, 0, 1e-6);
    EXPECT_NEAR(dir.y, 1, 1e-6);
}
