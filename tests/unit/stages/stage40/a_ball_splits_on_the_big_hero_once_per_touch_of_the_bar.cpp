/*
 * Places balls by hand around the big hero and the bar, steps a frame or a few, and checks
 * bounces, splits, speed and removal. The setup clears the field of everything that could disturb
 * a placed ball. An empty ball batch leads to the retry, so each test adds its ball before
 * stepping on.
 */
#include "stage40_test.h"

using engine::Point;

// Only the big hero stands and the bar rests at the left edge. His box is (132, 312) to
// (188, 368): a ball rising at x 150 from y 300 strikes his bottom in its next step.
class Stage40Split : public Stage40Test {
  protected:
    void SetUp() override {
        Stage40Test::SetUp();
        removeSmallHeroes();
        // This touch also fires the resting ball, which is why the batch is emptied at the end.
        // The bar needs 128 points to reach x 32, and at 2000 points a second that takes four of
        // the five frames.
        fingerDown(20, 300);
        frames(5);
        ASSERT_FLOAT_EQ(stage->getBar()->getPositionX(), 32);
        stage->getBallBatch()->removeAllChildren();
    }
};

TEST_F(Stage40Split, ASplittableBallSplitsAndItsCopyJoinsAfterTheWalk) {
    stage40::Ball* ball = addBall({150, 300}, {0, 1}, 900, true);
    frames(1);
    ASSERT_EQ(balls().size(), 2u);
    EXPECT_EQ(balls()[0], ball);
    EXPECT_FALSE(ball->getBallSplitable());
    EXPECT_EQ(ball->getBallDir(), Point(0, -1));
    // The step of 900 / 60 = 15 points would reach 315, past his bottom at 312; the ball is set
    // back to 306 instead.
    EXPECT_EQ(ball->getPosition(), Point(150, 312 - 4 - 2));
    stage40::Ball* copy = balls()[1];
    // At 324 the copy starts inside his box. A ball that is already inside passes through, so it
    // can fall out below without a hit.
    EXPECT_EQ(copy->getPosition(), Point(150, 312 - 6 + 18)) << "the copy has not moved yet";
    EXPECT_EQ(copy->getBallDir(), Point(0, -1));
    EXPECT_FALSE(copy->getBallSplitable());
    EXPECT_EQ(stage->getBigHero()->getHP(), 98);
}

TEST_F(Stage40Split, TheCopyComesOutThroughTheBigHeroWithoutHittingHim) {
    addBall({150, 300}, {0, 1}, 900, true);
    frames(1);
    captureEvents();
    frames(3);
    EXPECT_EQ(stage->getBigHero()->getHP(), 98);
    EXPECT_EQ(countEvents("sound se_hit_hero"), 0);
    for (stage40::Ball* b : balls()) EXPECT_LT(b->getPositionY(), 312);
}

TEST_F(Stage40Split, ABallThatHasSplitDoesNotSplitAgainBeforeTouchingTheBar) {
    stage40::Ball* ball = addBall({150, 300}, {0, 1}, 900, true);
    frames(1);
    ball->setPosition({150, 300});
    // Hits are judged by the side crossed since the previous position, so that must be moved along
    // with the ball.
    ball->setBallPrevPos({150, 300});
    ball->setBallDir({0, 1});
    // The second lost point proves that the ball did strike again, so the unchanged count means no
    // split.
    ASSERT_TRUE(framesUntil([&] { return stage->getBigHero()->getHP() == 97; }, 10));
    EXPECT_EQ(balls().size(), 2u);
}

TEST_F(Stage40Split, TouchingTheBarMakesABallSplittableAgain) {
    stage40::Ball* ball = addBall({40, 80}, {0, -1}, 600, false);
    frames(1);
    EXPECT_TRUE(ball->getBallSplitable());
    EXPECT_GT(ball->getBallDir().y, 0);
}

TEST_F(Stage40Split, TheBallsSpeedUpAsTheBigHeroWeakens) {
    stage->getBigHero()->setHP(50);
    stage40::Ball* ball = addBall({60, 150}, {0, 1}, 250);
    frames(1);
    // With 50 of 99 points left, about 0.495 of the 125 extra is added to 250, giving about 311.9.
    EXPECT_FLOAT_EQ(ball->getBallSpeed(), (1 - 50.0f / 99) * 125 + 250);
}

TEST_F(Stage40Split, BallsLeavingDuringTheWalkDoNotStopTheOthersFromMoving) {
    // Leaving balls stand both before and after the mover in the batch, so a walk that skipped an
    // entry after a removal would show up.
    addBall({40, -9}, {0, -1}, 250);
    stage40::Ball* mover = addBall({60, 150}, {0, 1}, 250);
    addBall({80, -20}, {0, -1}, 250);
    addBall({100, -8.5f}, {0, -1}, 250);
    frames(1);
    ASSERT_EQ(balls().size(), 1u);
    EXPECT_EQ(balls()[0], mover);
    EXPECT_GT(mover->getPositionY(), 150);
    EXPECT_EQ(mover->getBallPrevPos(), mover->getPosition());
}
