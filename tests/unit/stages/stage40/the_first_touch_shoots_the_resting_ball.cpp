/*
 * Checks the opening field of stage 40 and the touch that turns the resting ball into a ball in
 * play. Until that touch the ball belongs to the bar and the ball batch is empty; afterwards the
 * resting ball is null and the batch holds the shot. Each fingerDown includes one frame, so a ball
 * read after it has already moved one step.
 */
#include <cmath>

#include "engine/scene/menu.h"
#include "stage40_test.h"

using engine::Point;

namespace {
// Converts a direction to degrees, with 0 to the right and 90 straight up.
float degreesOf(Point dir) {
    return engine::radiansToDegrees(engine::ccpToAngle(dir));
}
}  // namespace

class Stage40FirstShot : public Stage40Test {};

TEST_F(Stage40FirstShot, TheFieldStartsWithTheBallRestingOnTheBar) {
    frames(1);
    EXPECT_EQ(heroCount(), 41);
    ASSERT_NE(stage->getBigHero(), nullptr);
    EXPECT_EQ(stage->getBigHero()->getHP(), 99);
    EXPECT_EQ(stage->getBigHero()->getPosition(), Point(160, 340));
    EXPECT_EQ(stage->getHeroLayer()->getChildByTag(0)->getPosition(), Point(16, 288));
    // Small heroes stand ten to a row, 32 points apart: tag 39 is row 3, column 9, so x is 16 +
    // 288 and y is 288 - 96.
    EXPECT_EQ(stage->getHeroLayer()->getChildByTag(39)->getPosition(), Point(304, 192));
    EXPECT_EQ(stage->getBar()->getPosition(), Point(160, 64));
    ASSERT_NE(stage->getRestingBall(), nullptr);
    EXPECT_EQ(stage->getRestingBall()->getParent(), stage->getBar());
    EXPECT_TRUE(balls().empty());
    EXPECT_FALSE(stage->getItemMenu()->isVisible());
}

TEST_F(Stage40FirstShot, TheBallLeavesTowardsTheFingerFromJustAboveTheBar) {
    fingerDown(260, 164);
    ASSERT_EQ(balls().size(), 1u);
    stage40::Ball* ball = balls()[0];
    EXPECT_EQ(stage->getRestingBall(), nullptr);
    EXPECT_EQ(stage->phase, Stage40::kPhaseInPlay);
    // The finger is 100 right of the bar and 100 above it. The angle is exact only because the aim
    // is taken from the bar at x 160, before it chases the finger.
    EXPECT_NEAR(degreesOf(ball->getBallDir()), 45, 1e-3);
    EXPECT_TRUE(ball->getBallSplitable());
    EXPECT_FLOAT_EQ(ball->getBallSpeed(), 250);
    const Point start{160, 73};
    const Point moved = ball->getPosition() - start;
    // The length is compared, not the point, so the check does not depend on the direction: 250 /
    // 60 is about 4.17.
    EXPECT_NEAR(engine::ccpLength(moved), 250.0f / 60, 1e-3) << "one frame's step from its start";
}

TEST_F(Stage40FirstShot, AFingerBelowOrFarToTheSideStillShootsUpwards) {
    fingerDown(200, 10);
    EXPECT_GT(balls()[0]->getBallDir().y, 0);
    // The finger is 40 right and 54 below; mirrored upwards, that is the angle of 54 over 40.
    EXPECT_NEAR(degreesOf(balls()[0]->getBallDir()), 53.4711f, 1e-2);
}

TEST_F(Stage40FirstShot, AFingerRightOnTheBarShootsStraightUpAndTheBallLeavesTheBar) {
    fingerDown(160, 64);
    ASSERT_EQ(balls().size(), 1u);
    EXPECT_NEAR(degreesOf(balls()[0]->getBallDir()), 90, 1e-3);
    frames(10);
    // Ten steps from y 73 reach about 114.7, and one point is allowed as slack. A ball caught by
    // the bar would stay far below.
    EXPECT_GT(balls()[0]->getPositionY(), 73 + 10 * 250.0f / 60 - 1);
}

TEST_F(Stage40FirstShot, OnlyTheFirstTouchShoots) {
    fingerDown(100, 200);
    touch(Phase::Ended, 0, 100, 200);
    frames(1);
    // The second finger only steers, so the batch still holds the one ball.
    touch(Phase::Began, 1, 300, 200);
    frames(1);
    EXPECT_EQ(balls().size(), 1u);
}

TEST_F(Stage40FirstShot, TouchesBeforeThePlayBeginsAreNotClaimed) {
    // This second stage is never started, so its touch handler is called directly and must refuse
    // the finger.
    Stage40* waiting = engine::create<Stage40>(host);
    host->addChild(waiting);
    engine::Touch finger;
    finger.setTouchInfo(0, {250, 480 - 64}, 480);
    EXPECT_FALSE(waiting->onTouchBegan(&finger));
    frames(5);
    EXPECT_EQ(waiting->getBar()->getPositionX(), 160);
    EXPECT_NE(waiting->getRestingBall(), nullptr);
}
