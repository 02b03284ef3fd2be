/*
 * Checks actions without duration: showing, hiding, calling functions and removing their own node.
 * They do nothing when handed to runAction() and act when a frame first steps them. A node that
 * counts its calls and a counted object that reports to an outside counter show who was called,
 * with what, and how long the target stays alive. Further tests cover refused arguments, removal
 * in the middle of a sequence and a function that throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {
// Offers one method for each selector form and keeps the arguments of the latest call for
// comparison.
struct Counter : Node {
    int calls = 0;
    Node* lastNode = nullptr;
    void* lastData = nullptr;
    void call() { ++calls; }
    void callN(Node* n) {
        ++calls;
        lastNode = n;
    }
    void callND(Node* n, void* data) {
        ++calls;
        lastNode = n;
        lastData = data;
    }
};

struct Witness : Ref {
    explicit Witness(int* calls) : calls(calls) {}
    void call() { ++*calls; }
    // Points outside the object, so the count can still be read after the object has been freed.
    int* calls;
};

class InstantActions : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = create<Scene>();
        Director::shared().runWithScene(scene);
        node = create<Counter>();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Counter* node = nullptr;
};
}  // namespace

TEST_F(InstantActions, RunWhenTheActionManagerFirstStepsThemNotWhenRun) {
    node->runAction(Hide::create());
    EXPECT_TRUE(node->isVisible());
    frames(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    node->runAction(Show::create());
    frames(1);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(InstantActions, CallFunctionsReachTheirTargetTheNodeAndTheData) {
    int data = 7;
    RefPtr<Counter> other = create<Counter>();
    node->runAction(CallFunc::create(other, callfunc_selector(Counter::call)));
    node->runAction(CallFuncN::create(other, callfuncN_selector(Counter::callN)));
    frames(1);
    EXPECT_EQ(other->calls, 2);
    // The node passed is the one running the action, not `other`, on which the selector is called.
    EXPECT_EQ(other->lastNode, static_cast<Node*>(node));
    node->runAction(CallFuncND::create(other, callfuncND_selector(Counter::callND), &data));
    Node* seenByFunction = nullptr;
    node->runAction(CallFuncN::create([&](Node* n) { seenByFunction = n; }));
    int blockCalls = 0;
    node->runAction(CallFunc::create([&] { ++blockCalls; }));
    // The second frame would raise the counts again if a finished call were stepped once more.
    frames(2);
    EXPECT_EQ(other->calls, 3);
    EXPECT_EQ(other->lastData, &data);
    EXPECT_EQ(seenByFunction, node);
    EXPECT_EQ(blockCalls, 1);
}

TEST_F(InstantActions, ACallKeepsItsSelectorTargetAliveUntilItHasRun) {
    int calls = 0;
    Witness* witness = new Witness(&calls);
    node->runAction(Sequence::create(DelayTime::create(0.05f),
                                     CallFunc::create(witness, callfunc_selector(Witness::call))));
    witness->release();  // only the action holds it now
    frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(InstantActions, ACallWithoutTargetOrFunctionIsRefused) {
    // A null target, an empty function and a null selector each give nullptr at creation, so
    // callers must be ready for it.
    EXPECT_EQ(CallFunc::create(nullptr, callfunc_selector(Counter::call)), nullptr);
    EXPECT_EQ(CallFunc::create(std::function<void()>()), nullptr);
    EXPECT_EQ(CallFuncN::create(node, nullptr), nullptr);
}

TEST_F(InstantActions, RemoveSelfTakesTheNodeOutAndStopsItsOtherActions) {
    // Leaving the scene drops the scene's reference; this one keeps the node alive for the checks
    // below.
    RefPtr<Counter> keep = node;
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                     CallFunc::create(node, callfunc_selector(Counter::call))));
    // With frames of 1/60 s, the first counts nothing and the next six add up to the 0.1 s delay.
    frames(7);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0);
    EXPECT_EQ(node->calls, 0);  // the cleanup stopped the rest of the sequence
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // Whatever the move had reached at the removal; three more frames must leave it there.
    const float x = node->getPositionX();
    frames(3);
    EXPECT_EQ(node->getPositionX(), x);
}

TEST_F(InstantActions, RemoveSelfFreesANodeNothingElseHolds) {
    node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create()));
    // A plain pointer, so this releases nothing; it keeps the test from touching a node that is
    // about to be freed.
    node = nullptr;
    frames(10);
    EXPECT_EQ(scene->getChildrenCount(), 0);  // and no use after free
}

TEST_F(InstantActions, ACallThatThrowsDoesNotEscapeTheFrame) {
    node->runAction(Sequence::create(CallFunc::create([] { throw std::runtime_error("boom"); }),
                                     CallFunc::create(node, callfunc_selector(Counter::call))));
    EXPECT_NO_THROW(frames(1));
    // The throwing call counts as done, and the sequence goes on to the next call in the same
    // frame.
    EXPECT_EQ(node->calls, 1);
}
