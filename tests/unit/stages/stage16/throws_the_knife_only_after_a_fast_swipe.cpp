/*
 * Checks when a finger's movement turns into a throw and what may still alter it. The throw delay
 * tells the stages apart: -1 while no throw is due, a positive time while one is pending, and 0
 * once the knife flies. Movement is sent one step per frame, so the points moved per frame set the
 * swipe's speed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "stage16_support.h"

TEST_F(Stage16Test, TheKnifeRestsAtTheLeftUntilThrown) {
    frames(120);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    EXPECT_EQ(stage->getThrowDelay(), -1);
    EXPECT_EQ(knifePosition().x, 64);
    EXPECT_EQ(knifePosition().y, 232);
    EXPECT_EQ(knife()->getVelocityLimit(), 0);
}

TEST_F(Stage16Test, ASlowDragNeverThrows) {
    // The finger is followed for a full second of moves, so it is the speed and not a lack of
    // movement that withholds the throw.
    drag(40, 100, 60, 110, 60);  // about 22 points per second
    frames(120);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    EXPECT_EQ(stage->getThrowDelay(), -1);
    EXPECT_EQ(stage->getTrail(), nullptr);
}

TEST_F(Stage16Test, AFastSwipeThrowsATwelfthOfASecondLater) {
    touch(Phase::Began, 0, 40, 100);
    frames(1);
    // Each move is 20 points, or 1200 a second. The loop ends as soon as a delay has been set, so
    // the full twelfth of a second can be read before it counts down.
    for (float x = 60; stage->getThrowDelay() < 0 && x < 200; x += 20) {
        touch(Phase::Moved, 0, x, 100);
        frames(1);
    }
    ASSERT_FLOAT_EQ(stage->getThrowDelay(), 1.0f / 12.0f);
    const int waited = framesUntilStateChanges(10);
    // A twelfth of a second is five frames of a sixtieth; the sixth allows for rounding as the
    // delay is counted down.
    EXPECT_GE(waited, 5);
    EXPECT_LE(waited, 6);
    EXPECT_EQ(stage->state, Stage16::kStateFlying);
    EXPECT_EQ(stage->getThrowDelay(), 0);
    EXPECT_EQ(knife()->getVelocityLimit(), 4096);
    ASSERT_NE(stage->getTrail(), nullptr);
    EXPECT_EQ(stage->getTrail()->getParent(), stage);
    frames(2);
    EXPECT_GT(knife()->getVelocity().x, 0) << "thrown the way the finger moved";
    // The finger lifts after the knife has already flown, so the throw does not depend on the
    // lift.
    touch(Phase::Ended, 0, 80, 100);
    frames(1);
}

TEST_F(Stage16Test, SwipingDuringTheDelayChangesTheThrowButNotTheDelay) {
    touch(Phase::Began, 0, 100, 100);
    frames(1);
    float x = 100;
    while (stage->getThrowDelay() < 0 && x < 300) {
        x += 20;
        touch(Phase::Moved, 0, x, 100);  // right
        frames(1);
    }
    ASSERT_GT(stage->getThrowDelay(), 0);
    touch(Phase::Moved, 0, x, 300);  // then much further up
    frames(1);
    touch(Phase::Moved, 0, x, 500);
    frames(1);
    // Two frames have gone by since the delay was set: 5/60 less 2/60 leaves 3/60, hence three or
    // four more frames. A restarted delay would read 5/60 again.
    EXPECT_FLOAT_EQ(stage->getThrowDelay(), 1.0f / 12.0f - 2.0f / 60.0f);
    const int waited = framesUntilStateChanges(10);
    EXPECT_GE(waited, 3);
    EXPECT_LE(waited, 4);
    frames(1);
    const cpVect v = knife()->getVelocity();
    EXPECT_GT(v.y, v.x) << "the later, upward movement counts";
    touch(Phase::Ended, 0, 140, 500);
    frames(1);
}

TEST_F(Stage16Test, TouchesDuringTheFlightAreClaimedButNotTracked) {
    drag(40, 100, 140, 100, 5);
    ASSERT_GE(framesUntilStateChanges(10), 0);
    ASSERT_EQ(stage->state, Stage16::kStateFlying);
    frames(60);  // the tracker forgets the throw's swipe
    touch(Phase::Began, 0, 100, 100);
    frames(1);
    for (int i = 1; i <= 5; ++i) {
        // At 40 points a frame this swipe is twice as fast as the one that threw the knife, so
        // slowness cannot explain why no new delay starts.
        touch(Phase::Moved, 0, 100 + 40 * i, 100);
        frames(1);
    }
    touch(Phase::Ended, 0, 300, 100);
    frames(1);
    EXPECT_EQ(stage->getThrowDelay(), 0);
    EXPECT_EQ(stage->state, Stage16::kStateFlying);
}

TEST_F(Stage16Test, TheFlyingKnifeNeverLeavesTheBox) {
    drag(20, 80, 300, 400, 4);  // fast enough for the top speed
    for (int frame = 0; frame < 600 && stage->state == Stage16::kStateFlying; ++frame) {
        frames(1);
        const cpVect p = knifePosition();
        // The margin comes to about 74.5 points, so the limits are roughly -74.5 to 394.5 across
        // and -10.5 to 458.5 up.
        const double oneStep = 4096 / 55.0;  // a contact is resolved a step after it is made
        ASSERT_TRUE(p.x > -oneStep && p.x < 320 + oneStep && p.y > 64 - oneStep &&
                    p.y < 384 + oneStep)
            << "frame " << frame << " at " << p.x << ", " << p.y;
        ASSERT_LE(cpvlength(knife()->getVelocity()), 4096 + 1e-6);
    }
}
