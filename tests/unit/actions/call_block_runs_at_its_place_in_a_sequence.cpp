/*
 * Checks that function-calling actions placed in a sequence run in order and once each, and that a
 * function may remove its node or stop the very sequence it runs in. The fixture puts a node into
 * a running scene, so frames() steps its actions, and each pushed block appends its number to a
 * shared log that the tests compare after some frames.
 */
#include <vector>

#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using engine::CallBlock;
using engine::create;
using engine::DelayTime;
using engine::RefPtr;
using engine::Sequence;

class CallBlockInSequence : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = create<engine::Scene>();
        engine::Director::shared().runWithScene(scene);
        node = create<engine::Node>();
        scene->addChild(node);
    }
    engine::CallBlock* push(int value) {
        return engine::CallBlock::create([this, value] { log.push_back(value); });
    }
    engine::Scene* scene = nullptr;
    // Held by a counted reference so that a test can drop it and leave the node to its scene.
    RefPtr<engine::Node> node;
    std::vector<int> log;
};

TEST_F(CallBlockInSequence, EachBlockRunsOnceWhenTheSequenceReachesIt) {
    node->runAction(Sequence::create(push(1), DelayTime::create(0.5f), push(2)));
    frames(1);
    EXPECT_EQ(log, std::vector<int>{1});
    frames(15);
    EXPECT_EQ(log, std::vector<int>{1});
    // With frames of 1/60 s and a first step that counts no time, 16 frames reach 0.25 s and 46
    // reach 0.75 s, on either side of the 0.5 s delay.
    frames(30);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    frames(30);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(CallBlockInSequence, ClonesAndReversesAreCopiesThatCallTheSameFunction) {
    RefPtr<CallBlock> block = push(7);
    RefPtr<CallBlock> copy = block->clone();
    RefPtr<CallBlock> reversed = block->reverse();
    ASSERT_NE(copy.get(), block.get());
    ASSERT_NE(reversed.get(), block.get());
    // Three separate action objects share one function, so the log gets 7 three times in a single
    // frame.
    node->runAction(Sequence::create(block.get(), copy.get(), reversed.get()));
    frames(1);
    EXPECT_EQ(log, (std::vector<int>{7, 7, 7}));

    RefPtr<Sequence> cloned = Sequence::create(DelayTime::create(0.1f), push(8))->clone();
    node->runAction(cloned);
    frames(20);
    EXPECT_EQ(log, (std::vector<int>{7, 7, 7, 8}));
}

TEST_F(CallBlockInSequence, ABlockMayRemoveItsTargetAndTheRestDoesNotRun) {
    engine::Node* target = node.get();
    // Drops the fixture's reference, so that the removal inside the block can free the node while
    // its sequence is still being stepped.
    node = nullptr;
    target->runAction(Sequence::create(
        engine::CallBlock::create([target] { target->removeFromParent(); }), push(1)));
    frames(2);
    EXPECT_EQ(scene->getChildrenCount(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(CallBlockInSequence, ABlockMayStopItsOwnSequence) {
    engine::Node* target = node.get();
    target->runAction(Sequence::create(
        engine::CallBlock::create([target] { target->stopAllActions(); }), push(1)));
    // The second frame gives the stopped sequence another chance to reach push(1), which must not
    // happen.
    frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}
