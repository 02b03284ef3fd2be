#include "stage15_test.h"

using TheFingersOnThePotOfStage15 = Stage15Test;

// The system may take a finger away (a call, the app sent to the background): the pot is let go
// as a lift lets it go, eases back and wobbles, and nothing breaks.
TEST_F(TheFingersOnThePotOfStage15, ACancelledFingerLetsThePotGoAsALiftDoes) {
    start();
    grab();
    moveTo(298, 20);
    ASSERT_EQ(stage->getPot()->getPositionY(), 298);
    touch(Phase::Cancelled, 0, kPotX, 298);
    frames(1);
    EXPECT_EQ(stage->getTrackedTouch(), nullptr);
    EXPECT_NE(stage->getPot()->getActionByTag(Stage15::kPotReturnActionTag), nullptr);
    frames(60);
    EXPECT_EQ(stage->getPot()->getPositionY(), kRestY);
    EXPECT_FALSE(potBroken());
    EXPECT_EQ(countEvents("sound se_pot"), 0);
}

// A second finger on the pot takes it over: the pot follows it once it has been dragged 40
// points up, the first finger's lift lets nothing go, and the second one's lift does.
TEST_F(TheFingersOnThePotOfStage15, ASecondFingerOnThePotTakesItOver) {
    start();
    grab();
    moveTo(250, 10);
    ASSERT_EQ(stage->getPot()->getPositionY(), 250);
    engine::Touch* first = stage->getTrackedTouch();
    touch(Phase::Began, 1, kPotX, 260);
    frames(1);
    EXPECT_NE(stage->getTrackedTouch(), first);
    EXPECT_NE(stage->getTrackedTouch(), nullptr);
    touch(Phase::Moved, 0, kPotX, 200);
    frames(1);
    EXPECT_EQ(stage->getPot()->getPositionY(), 250) << "the first finger no longer moves it";
    touch(Phase::Ended, 0, kPotX, 200);
    frames(1);
    EXPECT_EQ(stage->getPot()->getActionByTag(Stage15::kPotReturnActionTag), nullptr);
    EXPECT_NE(stage->getTrackedTouch(), nullptr);
    touch(Phase::Moved, 1, kPotX, 280);
    frames(1);
    EXPECT_EQ(stage->getPot()->getPositionY(), 250) << "not yet 40 points from its own start";
    touch(Phase::Moved, 1, kPotX, 310);
    frames(1);
    EXPECT_EQ(stage->getPot()->getPositionY(), 310);
    touch(Phase::Ended, 1, kPotX, 310);
    frames(1);
    EXPECT_EQ(stage->getTrackedTouch(), nullptr);
    EXPECT_NE(stage->getPot()->getActionByTag(Stage15::kPotReturnActionTag), nullptr);
}
