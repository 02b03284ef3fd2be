#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {
// Looks up a tag in its update, which runs after the frame's action pass.
struct Looker : Node {
    int tag = 1;
    std::vector<bool> found;
    void update(float) override { found.push_back(getActionByTag(tag) != nullptr); }
};

class ActionTags : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = create<Scene>();
        Director::shared().runWithScene(scene);
        node = create<Looker>();
        scene->addChild(node);
    }
    Action* tagged(Action* action, int tag) {
        action->setTag(tag);
        return action;
    }
    Scene* scene = nullptr;
    Looker* node = nullptr;
};
}  // namespace

TEST_F(ActionTags, AFinishedActionIsGoneInTheFrameItFinished) {
    node->runAction(tagged(DelayTime::create(2.0f / 60), 1));
    node->scheduleUpdate();
    frames(4);
    // First step in frame 0 (no time), 1/60 s in frame 1, done in frame 2.
    EXPECT_EQ(node->found, (std::vector<bool>{true, true, false, false}));
}

TEST_F(ActionTags, OnlyTopLevelActionsAreFound) {
    FiniteTimeAction* inner = MoveBy::create(1, {10, 0});
    inner->setTag(5);
    node->runAction(tagged(Sequence::create(inner, DelayTime::create(1)), 1));
    frames(2);
    EXPECT_NE(node->getActionByTag(1), nullptr);
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    EXPECT_EQ(scene->getActionByTag(1), nullptr);  // tags are per node
}

TEST_F(ActionTags, StopByTagStopsTheFirstRunningActionWithThatTagOnly) {
    node->runAction(tagged(MoveBy::create(1, {60, 0}), 1));
    node->runAction(tagged(RotateBy::create(1, 60), 1));
    node->runAction(tagged(ScaleTo::create(1, 2), 2));
    frames(3);
    node->stopActionByTag(1);
    const float x = node->getPositionX();
    frames(3);
    EXPECT_EQ(node->getPositionX(), x);  // the move stopped where it was
    EXPECT_GT(node->getRotation(), 0);
    EXPECT_NE(node->getActionByTag(1), nullptr);  // the turn still runs
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    node->stopActionByTag(3);  // no such tag: nothing happens
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
}
