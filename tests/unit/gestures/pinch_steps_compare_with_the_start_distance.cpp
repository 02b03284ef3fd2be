/*
 * Drives a pinch recognizer with scripted fingers and records the type of each step it reports.
 * Two separate comparisons are pinned down: whether a step is due depends on the change since the
 * last step, while its type depends on the distance at which the gesture began. Steps are
 * delivered as frames advance, so the tests move fingers, run a frame and then read the list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/gestures/pinch_gesture_recognizer.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {
struct PinchStage : Layer {
    std::vector<int> steps;
    PinchGestureRecognizer* recognizer = nullptr;
    bool init() override {
        if (!Layer::init()) return false;
        recognizer = PinchGestureRecognizer::create(this, callfuncO_selector(PinchStage::didPinch));
        addChild(recognizer);
        return true;
    }
    void didPinch(Ref* sender) { steps.push_back(static_cast<Pinch*>(sender)->getType()); }
};

class Pinches : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scene* scene = create<Scene>();
        stage = create<PinchStage>();
        scene->addChild(stage);
        Director::shared().runWithScene(scene);
    }
    // Two fingers on the line y = 240, `gap` points apart about x = 160.
    void down(float gap) {
        touch(Phase::Began, 0, 160 - gap / 2, 240);
        touch(Phase::Began, 1, 160 + gap / 2, 240);
        frames(1);
    }
    // Finger 0 stays where it is, so after down(100), which puts the fingers at 110 and 210, the
    // distance is x - 110.
    void moveRight(float x) { touch(Phase::Moved, 1, x, 240); }
    // Hands over the recorded steps and empties the list, so each check sees only what came since
    // the previous call.
    std::vector<int> steps() { return std::exchange(stage->steps, {}); }
    PinchStage* stage = nullptr;
};
}  // namespace

TEST_F(Pinches, AChangeOfOnePointIsAStepAndLessIsNot) {
    down(100);  // finger 1 at x = 210
    moveRight(209.5f);
    frames(1);
    EXPECT_TRUE(steps().empty());
    // The distance is now 99. This move covers only half a point, but the change is measured from
    // 100, not from the 99.5 of the move before.
    moveRight(209);
    frames(1);
    EXPECT_EQ(steps(), (std::vector<int>{kPinchTypeClose}));
}

TEST_F(Pinches, TheTypeComparesWithTheStartDistanceNotWithTheLastStep) {
    down(100);
    struct Case {
        float x;       // finger 1; the start distance is 100
        int expected;  // 0: no step
    };
    // The distances are 95, 97, 103, 102, 100 and 98. Each move is at least one point, so only the
    // comparison with 100 decides the outcome.
    const Case cases[] = {
        {205, kPinchTypeClose},
        {207, kPinchTypeClose},  // spreading, but still nearer than at the start
        {213, kPinchTypeOpen},
        {212, kPinchTypeOpen},  // closing, but still farther
        {210, 0},               // back at the start distance
        {208, kPinchTypeClose},
    };
    for (const Case& c : cases) {
        moveRight(c.x);
        frames(1);
        const std::vector<int> want =
            c.expected ? std::vector<int>{c.expected} : std::vector<int>{};
        EXPECT_EQ(steps(), want) << c.x;
    }
}

TEST_F(Pinches, AtMostOneStepPerFrameHoweverManyMovesArrive) {
    down(200);
    for (float x : {250.f, 240.f, 230.f, 220.f}) moveRight(x);
    frames(1);
    EXPECT_EQ(steps().size(), 1u);
    moveRight(210);
    frames(1);
    EXPECT_EQ(steps().size(), 1u);
}

TEST_F(Pinches, SlowMovesAddUpUntilTheyReachAStep) {
    down(100);
    std::vector<size_t> stepsSoFar;
    // 210.4 and 210.8 are less than a point from 210; 211.2 is 1.2 away and gives a step. Counting
    // then restarts from 211.2, not from 211, which is why 212.0 is still too little and 212.4 is
    // enough.
    for (float x : {210.4f, 210.8f, 211.2f, 211.6f, 212.0f, 212.4f}) {
        moveRight(x);
        frames(1);
        stepsSoFar.push_back(stage->steps.size());
    }
    EXPECT_EQ(stepsSoFar, (std::vector<size_t>{0, 0, 1, 1, 1, 2}));
}

TEST_F(Pinches, AScriptedPinchOfOneSecondGivesSixtySteps) {
    down(300);  // fingers at 10 and 310
    for (int f = 1; f <= 60; ++f) {
        // The gap shrinks from 300 to 100, about 3.3 points per frame. That is well over the one
        // point needed, yet both fingers' moves together give one step per frame.
        const float half = (300 - 200.0f * f / 60) / 2;
        touch(Phase::Moved, 0, 160 - half, 240);
        touch(Phase::Moved, 1, 160 + half, 240);
        frames(1);
    }
    const std::vector<int> got = steps();
    EXPECT_EQ(got.size(), 60u);
    EXPECT_EQ(std::count(got.begin(), got.end(), kPinchTypeClose), 60);
}

TEST_F(Pinches, OneFingerIsNoPinchAndANewSecondFingerStartsAfreshGesture) {
    touch(Phase::Began, 0, 100, 240);
    frames(1);
    touch(Phase::Moved, 0, 50, 240);
    frames(1);
    EXPECT_TRUE(steps().empty());

    touch(Phase::Began, 1, 250, 240);  // start distance 200
    touch(Phase::Began, 2, 300, 240);  // a third finger is ignored
    frames(1);
    touch(Phase::Moved, 2, 10, 240);
    frames(1);
    EXPECT_TRUE(steps().empty());
    moveRight(240);
    frames(1);
    EXPECT_EQ(steps(), (std::vector<int>{kPinchTypeClose}));

    // Finger 2 is still down, but it does not take the place of the lifted finger.
    touch(Phase::Ended, 1, 240, 240);
    frames(1);
    EXPECT_FALSE(stage->recognizer->isPinching());
    touch(Phase::Began, 3, 200, 240);  // start distance 150 from finger 0 at 50
    frames(1);
    touch(Phase::Moved, 3, 190, 240);
    frames(1);
    EXPECT_EQ(steps(), (std::vector<int>{kPinchTypeClose}));
    // The distance is 180, wider than the new start of 150 but narrower than the old 200, so an
    // open step shows that the start distance was taken afresh.
    touch(Phase::Moved, 3, 230, 240);
    frames(1);
    EXPECT_EQ(steps(), (std::vector<int>{kPinchTypeOpen}));
}
