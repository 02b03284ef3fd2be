/*
 * Pins down the frame in which an action takes its first step, depending on where it was started.
 * The fixture steps frames 0 to 2 first, so each test begins at frame 3. A touch is handled before
 * that frame's action pass, while an update or another action's call comes too late for it and
 * waits a frame. The last two tests cover the order between targets and the actions of nodes that
 * are not running.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {
uint64_t currentFrame() {
    return Director::shared().getFrameCount();
}

// Runs a quarter-second delay and a call, either when touched or from its update.
struct Starter : Layer {
    uint64_t startFrame = 0;
    uint64_t firedFrame = 0;
    int updates = 0;
    // The default of -1 matches no update, since updates counts from 0; then only a touch starts
    // the call.
    int startInUpdate = -1;

    bool init() override {
        if (!Layer::init()) return false;
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
    void startDelayedCall() {
        startFrame = currentFrame();
        runAction(Sequence::create(DelayTime::create(0.25f),
                                   CallFunc::create([this] { firedFrame = currentFrame(); })));
    }
    bool onTouchBegan(Touch*) override {
        startDelayedCall();
        return true;
    }
    void update(float) override {
        // Compares the count before this update, so 0 means the first update, and the call starts
        // once.
        if (updates++ == startInUpdate) startDelayedCall();
    }
};

class FirstStep : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = create<Scene>();
        Director::shared().runWithScene(scene);
        starter = create<Starter>();
        scene->addChild(starter);
        frames(3);
    }
    Scene* scene = nullptr;
    Starter* starter = nullptr;
};
}  // namespace

TEST_F(FirstStep, AnActionRunFromATouchIsSteppedInThatFramesActionPass) {
    touch(Phase::Began, 0, 160, 240);
    frames(20);
    EXPECT_EQ(starter->startFrame, 3u);
    // Its first step counts no time; 15 more steps of 1/60 s reach 0.25 s.
    EXPECT_EQ(starter->firedFrame, starter->startFrame + 15);
}

TEST_F(FirstStep, AnActionRunFromAnUpdateIsFirstSteppedInTheNextFrame) {
    starter->startInUpdate = 0;
    starter->scheduleUpdate();
    frames(20);
    EXPECT_EQ(starter->startFrame, 3u);
    // The update runs after the action pass of frame 3, so the step without time falls in frame 4
    // and 15 more reach frame 19.
    EXPECT_EQ(starter->firedFrame, starter->startFrame + 16);
}

TEST_F(FirstStep, AnActionRunFromAnotherActionsCallIsFirstSteppedInTheNextFrame) {
    std::vector<uint64_t> steps;
    Node* other = create<Node>();
    scene->addChild(other);
    starter->runAction(CallFunc::create([&] {
        steps.push_back(currentFrame());
        other->runAction(CallFunc::create([&] { steps.push_back(currentFrame()); }));
        starter->runAction(CallFunc::create([&] { steps.push_back(currentFrame()); }));
    }));
    frames(2);
    EXPECT_EQ(steps, (std::vector<uint64_t>{3, 4, 4}));
}

TEST_F(FirstStep, TargetsAreSteppedInTheOrderTheyGotActionsAndRejoinAtTheEnd) {
    std::vector<std::string> log;
    Node* a = create<Node>();
    Node* b = create<Node>();
    scene->addChild(a);
    scene->addChild(b);
    auto note = [&](const char* what) {
        return CallFunc::create([&log, what] { log.push_back(what); });
    };
    // b gets its action first although a joined the scene first, and its delay keeps it in the
    // list when a drops out.
    b->runAction(Sequence::create(note("b1"), DelayTime::create(1)));
    a->runAction(note("a1"));
    frames(1);
    a->runAction(note("a2"));  // a's list was emptied: it now comes after b
    b->runAction(note("b2"));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "a1", "b2", "a2"}));
}

TEST_F(FirstStep, ActionsOfANodeThatIsNotRunningWaitForItsOnEnter) {
    Node* later = create<Node>();
    later->runAction(MoveBy::create(1, {60, 0}));
    frames(10);
    EXPECT_EQ(later->getPositionX(), 0);
    scene->addChild(later);
    // The first frame counts no time; the other 30 make 0.5 s, half of the 60 points.
    frames(31);
    EXPECT_NEAR(later->getPositionX(), 30, 1e-3);
    later->removeFromParentAndCleanup(false);  // paused, not stopped
    frames(10);
    EXPECT_NEAR(later->getPositionX(), 30, 1e-3);
    EXPECT_EQ(later->numberOfRunningActions(), 1u);
}
