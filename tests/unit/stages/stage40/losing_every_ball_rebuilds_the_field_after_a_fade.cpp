/*
 * Loses the only ball on a damaged field and follows the retry: a wait, a fade to black, the
 * rebuild in the dark, and play again. The damage done beforehand is what lets the tests tell an
 * old field from a new one.
 */
#include "engine/scene/layer.h"
#include "stage40_test.h"

using engine::Point;

class Stage40Retry : public Stage40Test {
  protected:
    // Shoots, knocks two heroes about, then drops the only ball out of play.
    void loseTheBall() {
        // The shot must come first, as the batch holds no ball until then.
        fingerDown(300, 100);
        stage->getBigHero()->damage(30);
        stage->getHeroLayer()->removeChildByTag(7);
        balls()[0]->setPosition({300, -9});
        // The first frame takes the ball out; the second finds the batch empty and starts the
        // retry.
        frames(1);
        ASSERT_TRUE(balls().empty());
        frames(1);
    }
};

TEST_F(Stage40Retry, TheFieldFadesToBlackAndComesBackWhole) {
    loseTheBall();
    EXPECT_EQ(stage->state, Stage40::kStateRetry);
    // Together with the frame already spent in the retry this stays just short of 120 frames, two
    // seconds at 60 a second.
    frames(115);
    EXPECT_EQ(stage->getFadeLayer()->getOpacity(), 0) << "two seconds pass before the fade";
    ASSERT_TRUE(framesUntil([&] { return stage->getFadeLayer()->getOpacity() > 128; }, 60));
    // 99 less the 30 points of damage: the old hero is still there while the screen darkens.
    EXPECT_EQ(stage->getBigHero()->getHP(), 69) << "the field is rebuilt only when it is dark";
    ASSERT_TRUE(framesUntil([&] { return stage->state == Stage40::kStatePlaying; }, 60));
    EXPECT_EQ(stage->phase, Stage40::kPhaseAiming);
    EXPECT_EQ(stage->getFadeLayer()->getOpacity(), 0);
    EXPECT_EQ(heroCount(), 41);
    EXPECT_EQ(stage->getBigHero()->getHP(), 99);
    EXPECT_NE(stage->getHeroLayer()->getChildByTag(7), nullptr);
    EXPECT_EQ(stage->getBar()->getPosition(), Point(160, 64));
    EXPECT_NE(stage->getRestingBall(), nullptr);
    // A rebuild that added to the old nodes instead of replacing them would leave more than three.
    EXPECT_EQ(stage->getContainer()->getChildrenCount(), 3);
}

TEST_F(Stage40Retry, TouchesDuringTheRetryAreNotClaimed) {
    loseTheBall();
    // The first finger is lifted so that an active touch found later could only be the new one.
    touch(Phase::Ended, 0, 300, 100);
    frames(1);
    touch(Phase::Began, 1, 40, 100);
    frames(60);
    EXPECT_EQ(stage->getActiveTouch(), nullptr);
    EXPECT_EQ(stage->state, Stage40::kStateRetry);
}

TEST_F(Stage40Retry, AfterTheRetryTheNextTouchShootsAgain) {
    loseTheBall();
    touch(Phase::Ended, 0, 300, 100);
    ASSERT_TRUE(framesUntil([&] { return stage->state == Stage40::kStatePlaying; }, 240));
    fingerDown(100, 300);
    EXPECT_EQ(balls().size(), 1u);
    EXPECT_EQ(stage->getRestingBall(), nullptr);
    EXPECT_EQ(stage->getGameClear(), false);
    EXPECT_EQ(delegate.overs, 0);
}
