/*
 * Throws a ball at a wall and records which collision moments reach a registered callback and
 * whether the ball bounces. The callback's result decides if the contact is processed, and an
 * optional list of moments decides which of them it hears about. Later tests change the
 * registration, before the run or from inside the callback during a step, where changes wait until
 * the step is over. The counts in the fixture's map and the ball's final motion are the evidence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "game/physics/space_manager.h"

namespace {
constexpr unsigned int kBall = 1;
constexpr unsigned int kWall = 2;

// A ball thrown at a wall 90 points away; without a say of ours it bounces back.
class BallAndWall : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(manager.init());
        manager.setGravity(cpvzero);
        manager.setSteps(1);
        // The ball's radius of 10 and the wall's of 1 make them touch when the ball's centre
        // reaches x = 89. At 300 / 60 = 5 points a frame that takes about 18 frames, so a run of
        // 60 leaves time for the bounce and the separation.
        wall = manager.addSegmentAt(cpv(100, 0), cpv(0, -100), cpv(0, 100), INFINITY, 1);
        cpShapeSetCollisionType(wall, kWall);
        ball = manager.addCircleAt(cpv(0, 0), 1, 10);
        cpShapeSetCollisionType(ball, kBall);
        cpBodySetVelocity(cpShapeGetBody(ball), cpv(300, 0));
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) manager.step(1.0 / 60);
    }
    // The returned function holds a pointer to the fixture and adds to its map, so it must not
    // outlive the fixture. The manager is a member, which keeps the two together.
    SpaceManager::CollisionFunction counting(int result) {
        return [this, result](CollisionMoment moment, cpArbiter*, cpSpace*) {
            ++calls[moment];
            return result;
        };
    }
    double ballX() const { return cpBodyGetPosition(cpShapeGetBody(ball)).x; }
    double ballSpeedX() const { return cpBodyGetVelocity(cpShapeGetBody(ball)).x; }

    SpaceManager manager;
    cpShape* wall = nullptr;
    cpShape* ball = nullptr;
    std::map<CollisionMoment, int> calls;
};
}  // namespace

TEST_F(BallAndWall, WithoutAMomentListEveryMomentIsCalled) {
    manager.addCollisionCallbackBetweenType(kBall, kWall, counting(1));
    run(60);
    EXPECT_EQ(calls[CollisionMoment::Begin], 1);
    EXPECT_GE(calls[CollisionMoment::PreSolve], 1);
    EXPECT_GE(calls[CollisionMoment::PostSolve], 1);
    EXPECT_EQ(calls[CollisionMoment::Separate], 1);
    EXPECT_LT(ballSpeedX(), 0);
}

TEST_F(BallAndWall, ABeginOnlyCallbackLeavesTheOtherMomentsToTheLibrary) {
    manager.addCollisionCallbackBetweenType(kBall, kWall, counting(1), {CollisionMoment::Begin});
    run(60);
    EXPECT_EQ(calls[CollisionMoment::Begin], 1);
    // Reading a missing key with the index operator inserts a zero, so a moment that was not
    // reported compares equal to 0.
    EXPECT_EQ(calls[CollisionMoment::PreSolve], 0);
    EXPECT_EQ(calls[CollisionMoment::PostSolve], 0);
    EXPECT_EQ(calls[CollisionMoment::Separate], 0);
    EXPECT_LT(ballSpeedX(), 0) << "the library's defaults process the contact";
    EXPECT_LT(ballX(), 100);
}

TEST_F(BallAndWall, ABeginThatSaysNoLetsTheBallThrough) {
    manager.addCollisionCallbackBetweenType(kBall, kWall, counting(0), {CollisionMoment::Begin});
    run(60);
    EXPECT_EQ(calls[CollisionMoment::Begin], 1);
    // Past 110 the ball's centre is on the far side of the wall. Unhindered it travels 300 points
    // in the 60 frames.
    EXPECT_GT(ballX(), 110);
    EXPECT_GT(ballSpeedX(), 0);
}

TEST_F(BallAndWall, TheArbitersFirstShapeHasTheFirstRegisteredType) {
    unsigned int firstType = 0;
    // The wall's type is named first here, the reverse of the other tests, so the result shows
    // that the registration decides the order and not the order in which the shapes were made.
    manager.addCollisionCallbackBetweenType(
        kWall, kBall,
        [&](CollisionMoment, cpArbiter* arbiter, cpSpace*) {
            CP_ARBITER_GET_SHAPES(arbiter, a, b);
            firstType = static_cast<unsigned int>(cpShapeGetCollisionType(a));
            (void)b;
            return 1;
        },
        {CollisionMoment::Begin});
    run(60);
    EXPECT_EQ(firstType, kWall);
}

TEST_F(BallAndWall, RemovingThePairInTheOtherOrderRemovesTheCallback) {
    // This callback would refuse the contact. A bounce therefore shows that the library's own
    // handling is back, not just that the counter stayed silent.
    manager.addCollisionCallbackBetweenType(kBall, kWall, counting(0));
    manager.removeCollisionCallbackBetweenType(kWall, kBall);
    EXPECT_EQ(manager.getInvocationCount(), 0u);
    run(60);
    // Checked before any indexed read of the map, since such a read would add an entry.
    EXPECT_TRUE(calls.empty());
    EXPECT_LT(ballSpeedX(), 0);
}

TEST_F(BallAndWall, ACallbackThatRemovesItselfFinishesAndIsGoneAfterTheStep) {
    size_t countDuringTheCall = 0;
    manager.addCollisionCallbackBetweenType(
        kBall, kWall, [&](CollisionMoment moment, cpArbiter*, cpSpace*) {
            ++calls[moment];
            // The removal is requested while the function is still running. The entry stays
            // counted until the step ends, which keeps the function and its captures valid for the
            // rest of the call. The separation comes in a later step and finds no callback.
            manager.removeCollisionCallbackBetweenType(kBall, kWall);
            countDuringTheCall = manager.getInvocationCount();
            return 1;
        });
    run(60);
    EXPECT_EQ(countDuringTheCall, 1u);
    EXPECT_EQ(manager.getInvocationCount(), 0u);
    EXPECT_EQ(calls[CollisionMoment::Begin], 1);
    EXPECT_EQ(calls[CollisionMoment::Separate], 0);
}

TEST_F(BallAndWall, RegisteringAPairAgainReplacesItsCallbackInTheWorld) {
    std::map<CollisionMoment, int> first;
    manager.addCollisionCallbackBetweenType(kBall, kWall,
                                            [&](CollisionMoment moment, cpArbiter*, cpSpace*) {
                                                ++first[moment];
                                                return 1;
                                            });
    // The new list replaces the old one along with the function. The first registration covered
    // every moment, yet the pre-solve moment now reaches neither callback.
    manager.addCollisionCallbackBetweenType(kBall, kWall, counting(1), {CollisionMoment::Begin});
    run(60);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(calls[CollisionMoment::Begin], 1);
    EXPECT_EQ(calls[CollisionMoment::PreSolve], 0);
}

TEST_F(BallAndWall, ACallbackThatThrowsIsStoppedThereAndTheContactIsProcessed) {
    // The explicit int return type is needed because the body has no return statement and would
    // otherwise be deduced as void. The exception must be caught before it reaches the library,
    // whose C code cannot unwind it. The contact then counts as accepted, and the callback stays
    // registered, as the later call at separation shows.
    manager.addCollisionCallbackBetweenType(
        kBall, kWall, [this](CollisionMoment moment, cpArbiter*, cpSpace*) -> int {
            ++calls[moment];
            throw std::runtime_error("a stage's bug");
        });
    run(60);
    EXPECT_EQ(calls[CollisionMoment::Begin], 1);
    EXPECT_EQ(calls[CollisionMoment::Separate], 1);
    EXPECT_LT(ballSpeedX(), 0);
}

// The manager keeps one entry per pair: the latest registration, in either order, replaces the
// entry itself, so the earlier function (and what it holds) goes, and a removal leaves nothing.
TEST_F(BallAndWall, RegisteringAPairAgainReplacesItsEntryAndOneRemovalClearsIt) {
    struct Case {
        const char* name;
        unsigned int againA, againB;
    };
    for (const Case& c : {Case{"same order", kBall, kWall}, Case{"other order", kWall, kBall}}) {
        SCOPED_TRACE(c.name);
        // The use counts show whether a stored function still exists: one for the local pointer
        // and one for the copy captured by the manager's function. A drop from 2 to 1 means that
        // function was destroyed.
        auto firstHold = std::make_shared<int>(1);
        auto secondHold = std::make_shared<int>(2);
        manager.addCollisionCallbackBetweenType(
            kBall, kWall, [firstHold](CollisionMoment, cpArbiter*, cpSpace*) { return 1; });
        manager.addCollisionCallbackBetweenType(
            c.againA, c.againB, [secondHold](CollisionMoment, cpArbiter*, cpSpace*) { return 1; });
        EXPECT_EQ(manager.getInvocationCount(), 1u);
        EXPECT_EQ(firstHold.use_count(), 1) << "the replaced function is let go";
        EXPECT_EQ(secondHold.use_count(), 2);
        // In the second case the entry was last registered as wall and ball, so this removal also
        // checks that the order does not matter.
        manager.removeCollisionCallbackBetweenType(kBall, kWall);
        EXPECT_EQ(manager.getInvocationCount(), 0u);
        EXPECT_EQ(secondHold.use_count(), 1);
    }
}

// From inside the pair's own callback: the running function lives until the step is over, and
// the new registration wins even over a removal made earlier in the same step.
TEST_F(BallAndWall, ARegistrationFromInsideACallbackTakesOverAfterTheStep) {
    struct Case {
        const char* name;
        bool removeFirst;
    };
    for (const Case& c : {Case{"replaced", false}, Case{"removed, then registered", true}}) {
        SCOPED_TRACE(c.name);
        calls.clear();
        cpBodySetPosition(cpShapeGetBody(ball), cpv(0, 0));
        cpBodySetVelocity(cpShapeGetBody(ball), cpv(300, 0));
        // Setting a body's position by hand leaves its shape's cached bounds at the old place.
        // Rehashing refreshes them, so the second case starts from the same state as the first.
        manager.rehashShape(ball);
        auto firstHold = std::make_shared<int>(1);
        int firstCalls = 0;
        manager.addCollisionCallbackBetweenType(
            kBall, kWall,
            [&, firstHold](CollisionMoment, cpArbiter*, cpSpace*) {
                ++firstCalls;
                if (c.removeFirst) manager.removeCollisionCallbackBetweenType(kBall, kWall);
                // Listening for the separation alone shows when the new function takes over: the
                // contact begins under the old one and ends, some steps later, under the new one.
                manager.addCollisionCallbackBetweenType(kBall, kWall, counting(1),
                                                        {CollisionMoment::Separate});
                EXPECT_EQ(*firstHold, 1) << "the running function is still whole";
                return 1;
            },
            {CollisionMoment::Begin});
        // From here the captured copy is the sole owner, so the read inside the callback depends
        // on the running function still being alive.
        firstHold.reset();
        run(60);
        EXPECT_EQ(firstCalls, 1);
        EXPECT_EQ(calls[CollisionMoment::Separate], 1);
        EXPECT_EQ(manager.getInvocationCount(), 1u);
        manager.removeCollisionCallbackBetweenType(kBall, kWall);
    }
}
