/*
 * Checks how step() turns frame times into library steps. With a constant dt, time is carried from
 * call to call and spent in whole steps; without one, the frame time itself is simulated; in both
 * cases the length is divided by the sub-step count. The fixture hooks a body's position update so
 * that a library step appends its dt to stepLengths, which the tests then read. The last test
 * looks at what init() alone sets up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/physics/space_manager.h"

namespace {
// Divided as float, then widened: 1/60 comes out slightly high and 1/55 slightly low, so 60 frames
// reach the 55th step instead of falling just short.
constexpr double kFrame = 1.0f / 60.0f;
constexpr double kStageStep = 1.0f / 55.0f;

// Records the length of every step the library takes through a body's position update.
class SteppedWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(manager.init());
        manager.setGravity(cpvzero);
        // A motionless body would fall asleep after the default 0.4 s, and a sleeping body gets no
        // position updates, so later steps would go unrecorded.
        cpSpaceSetSleepTimeThreshold(manager.getSpace(), INFINITY);
        body = cpSpaceAddBody(manager.getSpace(), cpBodyNew(1, 1));
        cpBodySetUserData(body, &stepLengths);
        cpBodySetPositionUpdateFunc(body, [](cpBody* b, cpFloat dt) {
            static_cast<std::vector<double>*>(cpBodyGetUserData(b))->push_back(dt);
            // The hook replaces the library's own update, so it has to call it.
            cpBodyUpdatePosition(b, dt);
        });
    }
    SpaceManager manager;
    cpBody* body = nullptr;
    std::vector<double> stepLengths;
};
}  // namespace

TEST_F(SteppedWorld, SixtyFramesOfTheStageStepSimulateFiftyFiveSteps) {
    manager.setConstantDt(kStageStep);
    manager.setSteps(1);
    int framesWithoutAStep = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        const size_t before = stepLengths.size();
        manager.step(kFrame);
        const size_t taken = stepLengths.size() - before;
        // A frame is shorter than a stage step, so two steps never fall due at once. Frame 1 holds
        // 0.0167 s, less than 0.0182, and takes none; frame 2 brings the sum to 0.0333, takes one
        // and leaves 0.0152.
        EXPECT_LE(taken, 1u) << "frame " << frame;
        if (taken == 0) ++framesWithoutAStep;
        // Whatever the frame, the steps taken are the whole steps in the time so far.
        EXPECT_EQ(stepLengths.size(), static_cast<size_t>(std::floor(frame * kFrame / kStageStep)));
    }
    EXPECT_EQ(stepLengths.size(), 55u);
    EXPECT_EQ(framesWithoutAStep, 5);
    for (double length : stepLengths) EXPECT_DOUBLE_EQ(length, kStageStep);
    // The last dt is the frame time passed in, not the fixed step.
    EXPECT_DOUBLE_EQ(manager.getLastDt(), kFrame);
}

TEST_F(SteppedWorld, WithoutAFixedStepEachFrameIsSplitIntoTheSubSteps) {
    ASSERT_EQ(manager.getConstantDt(), 0);
    ASSERT_EQ(manager.getSteps(), 2);
    manager.step(0.02);
    ASSERT_EQ(stepLengths.size(), 2u);
    EXPECT_DOUBLE_EQ(stepLengths[0], 0.01);
    EXPECT_DOUBLE_EQ(stepLengths[1], 0.01);
}

TEST_F(SteppedWorld, AFixedStepIsAlsoSplitIntoTheSubSteps) {
    manager.setConstantDt(0.02);
    // 0.05 holds two whole steps of 0.02, each split into two of 0.01 by the default sub-step
    // count.
    manager.step(0.05);
    ASSERT_EQ(stepLengths.size(), 4u);
    for (double length : stepLengths) EXPECT_DOUBLE_EQ(length, 0.01);
    manager.step(0.01);  // 0.01 left over plus 0.01: one more step
    EXPECT_EQ(stepLengths.size(), 6u);
}

TEST_F(SteppedWorld, TheIterateFunctionRunsOnceAfterEveryStepCall) {
    // Static because the lambda must convert to a plain function pointer and so cannot capture;
    // reset below in case the test is repeated in one process.
    static int calls;
    static void* seenEach;
    calls = 0;
    manager.setEachFunc([](void*, void*) {});
    manager.setIterateFunc([](cpSpace*, SpaceManager::EachFunc each) {
        ++calls;
        seenEach = reinterpret_cast<void*>(each);
    });
    manager.setConstantDt(kStageStep);
    for (int i = 0; i < 12; ++i) manager.step(kFrame);
    // Twelve frames hold 11 stage steps, so a count of 12 shows that the function follows calls,
    // not steps.
    EXPECT_EQ(calls, 12);
    EXPECT_EQ(seenEach, reinterpret_cast<void*>(manager.getEachFunc()));
}

TEST_F(SteppedWorld, FrameTimesThatAreNotFiniteOrNotPositiveSimulateNothing) {
    manager.setConstantDt(kStageStep);
    manager.setSteps(1);
    manager.step(INFINITY);
    manager.step(NAN);
    manager.step(-1);
    manager.step(0);
    EXPECT_TRUE(stepLengths.empty());
    // Exactly one step here shows that the rejected values left no trace in the carried time; a
    // NaN or the -1 would have kept this step from falling due.
    manager.step(kStageStep);
    EXPECT_EQ(stepLengths.size(), 1u);
}

TEST(SpaceManagerDefaults, InitGivesTheGamesWorld) {
    SpaceManager manager;
    ASSERT_TRUE(manager.init());
    EXPECT_EQ(manager.getGravity().x, 0);
    EXPECT_EQ(manager.getGravity().y, -98);
    EXPECT_DOUBLE_EQ(cpSpaceGetSleepTimeThreshold(manager.getSpace()), 0.4);
    EXPECT_EQ(manager.getSteps(), 2);
    EXPECT_EQ(manager.getConstantDt(), 0);
    EXPECT_TRUE(manager.getCleanupBodyDependencies());
    EXPECT_FALSE(manager.getRehashStaticEveryStep());
    EXPECT_EQ(manager.getTopWall(), nullptr);
    EXPECT_EQ(manager.getStaticBody(), cpSpaceGetStaticBody(manager.getSpace()));
    EXPECT_FALSE(manager.getIsSpaceLocked());
    EXPECT_EQ(manager.getInvocationCount(), 0u);
}
