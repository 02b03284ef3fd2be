/*
 * Checks that repeated actions start each round where the last one ended and carry surplus time
 * over into the next round. Most tests start an action by hand on a node outside any scene and
 * give it exact steps, counting rounds through a call at the end of each; the last test uses a
 * running scene and real frames.
 */
#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {
class Repeats : public milkatos::test::EngineTest {
  protected:
    void start(Action* action) {
        // No action manager is involved here, so this reference keeps the action alive between
        // steps.
        running = action;
        action->startWithTarget(node);
        action->step(1.0f / 60);
    }
    RefPtr<Node> node = create<Node>();
    RefPtr<Action> running;
    int calls = 0;
};
}  // namespace

TEST_F(Repeats, ARepeatStartsEachRoundFromWhereTheLastEnded) {
    Repeat* repeat = Repeat::create(
        Sequence::create(MoveBy::create(1, {10, 0}), CallFunc::create([this] { ++calls; })), 3);
    EXPECT_EQ(repeat->getDuration(), 3.0f);
    start(repeat);
    repeat->step(0.5f);
    EXPECT_EQ(node->getPositionX(), 5);
    repeat->step(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPositionX(), 10);
    // Finishes round two and half of round three: 10 + 10 + 5 = 25.
    repeat->step(1.5f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->getPositionX(), 25);
    repeat->step(0.5f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getPositionX(), 30);
    EXPECT_TRUE(repeat->isDone());
    // A step after the end must not start a fourth round.
    repeat->step(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(Repeats, ARepeatOfAnInstantRunsItEveryTimeAtTheFirstStep) {
    start(Repeat::create(CallFunc::create([this] { ++calls; }), 4));
    EXPECT_EQ(calls, 4);
    // Zero rounds: the call never runs, and the repeat is done at once.
    start(Repeat::create(CallFunc::create([this] { ++calls; }), 0));
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(static_cast<Repeat*>(running.get())->isDone());
}

TEST_F(Repeats, RepeatForeverCarriesTheTimePastEachRoundIntoTheNext) {
    start(RepeatForever::create(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { ++calls; }))));
    // Ends round one with 0.25 s to spare, so the next 0.25 s completes round two; the 0.4 s after
    // that is too short for a third.
    running->step(0.75f);
    EXPECT_EQ(calls, 1);
    running->step(0.25f);
    EXPECT_EQ(calls, 2);
    running->step(0.4f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(running->isDone());
}

TEST_F(Repeats, RepeatForeverOfARoundWithoutDurationRunsOncePerFrame) {
    Scene* scene = create<Scene>();
    Director::shared().runWithScene(scene);
    Node* n = create<Node>();
    scene->addChild(n);
    // A round that takes no time can never use up a step, so the rule is one round per frame
    // instead of looping within the step.
    n->runAction(RepeatForever::create(Sequence::create(CallFunc::create([this] { ++calls; }))));
    frames(5);
    EXPECT_EQ(calls, 5);
    n->stopAllActions();
    frames(2);
    EXPECT_EQ(calls, 5);
}
