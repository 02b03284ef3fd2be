/*
 * Checks that actions grouped in a spawn run at the same time and that the group lasts as long as
 * its longest member. Each test starts the group by hand on one node and steps it by exact
 * amounts, reading position, opacity, visibility or rotation and a log of notes. Stopping has to
 * reach the members still running, and reversing lines the members up at their end instead of
 * their start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {
class SpawnAction : public milkatos::test::EngineTest {
  protected:
    CallFunc* note(const std::string& what) {
        return CallFunc::create([this, what] { log.push_back(what); });
    }
    void start(Action* action) {
        // Keeps the action alive between the steps that the test makes by hand.
        running = action;
        action->startWithTarget(node);
        action->step(1.0f / 60);
    }
    RefPtr<Node> node = create<Node>();
    RefPtr<Action> running;
    Log log;
};
}  // namespace

TEST_F(SpawnAction, LastsAsLongAsItsLongestActionWhileTheShorterOnesHoldTheirEnd) {
    Spawn* spawn = Spawn::create(MoveBy::create(2, {20, 0}), FadeTo::create(1, 0), note("call"));
    EXPECT_EQ(spawn->getDuration(), 2.0f);
    start(spawn);
    EXPECT_EQ(log, (Log{"call"}));  // an instant inside runs at the first step
    // A quarter of the 2 s move gives 20 / 4 = 5, while the 1 s fade is halfway, at 127.5, which
    // reads 127.
    spawn->step(0.5f);
    EXPECT_EQ(node->getOpacity(), 127);
    EXPECT_EQ(node->getPositionX(), 5);
    spawn->step(0.5f);
    EXPECT_EQ(node->getOpacity(), 0);
    node->setOpacity(200);  // a finished member is left alone from then on
    spawn->step(0.5f);
    EXPECT_EQ(node->getOpacity(), 200);
    EXPECT_FALSE(spawn->isDone());
    spawn->step(0.5f);
    EXPECT_EQ(node->getPositionX(), 20);
    EXPECT_TRUE(spawn->isDone());
    EXPECT_EQ(log, (Log{"call"}));  // exactly once
}

TEST_F(SpawnAction, InASequenceItsEdgesLineUpWithTheInstantsAroundIt) {
    Sequence* seq =
        Sequence::create(note("before"),
                         Spawn::create(MoveBy::create(1, {10, 0}),
                                       Sequence::create(DelayTime::create(0.5f), note("inside"))),
                         note("after"));
    start(seq);
    EXPECT_EQ(log, (Log{"before"}));
    // Ends the inner delay but only half of the move, so "after" has to wait for the longer
    // member.
    seq->step(0.5f);
    EXPECT_EQ(log, (Log{"before", "inside"}));
    seq->step(0.5f);
    EXPECT_EQ(log, (Log{"before", "inside", "after"}));
    EXPECT_EQ(node->getPositionX(), 10);
}

TEST_F(SpawnAction, StoppingItStopsTheMembersStillRunning) {
    node->setVisible(true);
    Spawn* spawn = Spawn::create(Blink::create(1, 4), DelayTime::create(2));
    start(spawn);
    // Four blinks in 1 s make slices of 0.25 s that hide the node in their first half; 0.1 s lies
    // before 0.125 s, so it is hidden.
    spawn->step(0.1f);
    EXPECT_FALSE(node->isVisible());
    spawn->stop();
    EXPECT_TRUE(node->isVisible());  // the blink put back what it found
}

TEST_F(SpawnAction, ReversedTheShorterMembersWaitSoAllEndTogether) {
    Spawn* back = Spawn::create(MoveBy::create(2, {20, 0}), RotateBy::create(1, 90))->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getDuration(), 2.0f);
    start(back);
    // The reversed move lasts the full 2 s and is halfway at -10; the 1 s turn waits 2 - 1 = 1 s
    // first, so the rotation is still 0.
    back->step(1);
    EXPECT_EQ(node->getPosition(), (Point{-10, 0}));
    EXPECT_EQ(node->getRotation(), 0);
    back->step(1);
    EXPECT_EQ(node->getPosition(), (Point{-20, 0}));
    EXPECT_EQ(node->getRotation(), -90);
}
