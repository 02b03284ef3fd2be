/*
 * Checks the order and timing of a sequence, above all of the instant actions on the boundaries
 * between timed ones. Tests start a sequence by hand on a free node, step it by exact amounts and
 * compare a log of notes and the node's position. Leading instants run on the first step, and
 * later ones run in the step in which the action before them ends, however far that step reaches.
 * Nesting, null entries, stopping from within, cloning and reversing are covered too.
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
class SequenceAction : public milkatos::test::EngineTest {
  protected:
    CallFunc* note(const std::string& what) {
        return CallFunc::create([this, what] { log.push_back(what); });
    }
    // Starts the action on `node` and takes its first step, which counts no time.
    void start(Action* action) {
        // Holds the action for the rest of the test, as no action manager does so here.
        running = action;
        action->startWithTarget(node);
        action->step(1.0f / 60);
    }
    RefPtr<Node> node = create<Node>();
    RefPtr<Action> running;
    Log log;
};
}  // namespace

TEST_F(SequenceAction, RunsLeadingInstantsAtTheFirstStepAndLaterOnesAsTheActionBeforeEnds) {
    Sequence* seq = Sequence::create(note("a"), note("b"), DelayTime::create(1), note("c"),
                                     DelayTime::create(1), note("d"));
    EXPECT_EQ(seq->getDuration(), 2.0f);
    start(seq);
    EXPECT_EQ(log, (Log{"a", "b"}));
    // One millisecond short of the first delay's end, so "c" must still wait; the next step lands
    // on the boundary and runs it.
    seq->step(0.999f);
    EXPECT_EQ(log, (Log{"a", "b"}));
    seq->step(0.001f);
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
    seq->step(1);
    EXPECT_EQ(log, (Log{"a", "b", "c", "d"}));
    EXPECT_TRUE(seq->isDone());
}

TEST_F(SequenceAction, ALongStepRunsEveryActionItPassesInOrder) {
    Sequence* seq =
        Sequence::create(DelayTime::create(0.1f), note("a"), MoveBy::create(0.1f, {10, 0}),
                         note("b"), DelayTime::create(0.1f), note("c"));
    start(seq);
    // Far beyond the total of 0.3 s, so all six entries have to be worked through within one step.
    seq->step(10);
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
    EXPECT_EQ(node->getPositionX(), 10);  // the move was brought to its end, not skipped
}

TEST_F(SequenceAction, StartsEachActionWhenItBegins) {
    // The second move starts from wherever the call put the node, not from where the
    // sequence started.
    Sequence* seq = Sequence::create(MoveBy::create(1, {10, 0}),
                                     CallFunc::create([this] { node->setPosition(100, 100); }),
                                     MoveBy::create(1, {0, 10}));
    start(seq);
    // The first move ends at (10, 0), then the call puts the node at (100, 100), both in this
    // step.
    seq->step(1);
    EXPECT_EQ(node->getPosition(), (Point{100, 100}));
    // Half of the second move adds 5 to the y of 100 that it found when it began.
    seq->step(0.5f);
    EXPECT_EQ(node->getPosition(), (Point{100, 105}));
    seq->step(0.5f);
    EXPECT_EQ(node->getPosition(), (Point{100, 110}));
}

TEST_F(SequenceAction, NestedSequencesMeetAtTheirSharedBoundary) {
    Sequence* seq =
        Sequence::create(Sequence::create(DelayTime::create(0.5f), note("x")),
                         Sequence::create(note("y"), DelayTime::create(0.5f)), note("z"));
    EXPECT_EQ(seq->getDuration(), 1.0f);
    start(seq);
    seq->step(0.25f);
    EXPECT_TRUE(log.empty());
    // At 0.5 s the first inner sequence ends with "x" and the second begins with "y"; both belong
    // to this step, in that order.
    seq->step(0.25f);
    EXPECT_EQ(log, (Log{"x", "y"}));
    seq->step(0.5f);
    EXPECT_EQ(log, (Log{"x", "y", "z"}));
}

TEST_F(SequenceAction, OfInstantsOnlyRunsThemAllAtTheFirstStep) {
    Sequence* seq = Sequence::create({note("a"), Hide::create(), note("b")});
    start(seq);
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_FALSE(node->isVisible());
    // The total duration is zero, so the first step, which counts no time, is already the last.
    EXPECT_TRUE(seq->isDone());
}

TEST_F(SequenceAction, LeavesOutNullEntriesAndBuildsFromAList) {
    // The null is skipped and adds nothing, which leaves 0.5 s of delay followed by the note.
    std::vector<FiniteTimeAction*> list{DelayTime::create(0.5f), nullptr, note("a")};
    Sequence* seq = Sequence::create(list);
    ASSERT_NE(seq, nullptr);
    EXPECT_EQ(seq->getDuration(), 0.5f);
    start(seq);
    seq->step(0.5f);
    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(SequenceAction, StoppedByItsOwnCallDoesNotStartWhatFollows) {
    // Declared before the sequence is built, because the function captures the variable and reads
    // it when it runs.
    Sequence* seq = nullptr;
    seq = Sequence::create(note("a"), CallFunc::create([&] { seq->stop(); }), note("b"),
                           MoveBy::create(1, {10, 0}));
    start(seq);
    EXPECT_EQ(log, (Log{"a"}));
    // Stopping from within lets go of the target, even though the sequence was in the middle of a
    // step.
    EXPECT_EQ(seq->getTarget(), nullptr);
}

TEST_F(SequenceAction, ACloneRunsTheSameStepsOnItsOwn) {
    RefPtr<Sequence> original = Sequence::create(note("a"), DelayTime::create(1), note("b"));
    Sequence* copy = original->clone();
    // start() takes a reference to the copy; the original is never started, so both notes come
    // from the copy.
    start(copy);
    copy->step(1);
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_EQ(copy->getDuration(), 1.0f);
}

TEST_F(SequenceAction, ReversedPlaysItsReversedActionsBackwards) {
    node->setPosition(0, 0);
    // Both the order and each move are turned round: first (0, -20), then (-10, 0).
    Sequence* back =
        Sequence::create(MoveBy::create(1, {10, 0}), MoveBy::create(1, {0, 20}))->reverse();
    ASSERT_NE(back, nullptr);
    start(back);
    back->step(1);
    EXPECT_EQ(node->getPosition(), (Point{0, -20}));
    back->step(1);
    EXPECT_EQ(node->getPosition(), (Point{-10, -20}));
    // A move to a fixed place has no reverse, and one such entry makes the whole reversed sequence
    // null, so callers must check.
    EXPECT_EQ(Sequence::create(MoveTo::create(1, {1, 1}))->reverse(), nullptr);
}
