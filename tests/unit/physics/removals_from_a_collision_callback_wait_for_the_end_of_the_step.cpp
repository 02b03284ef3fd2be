/*
 * Checks how shapes and bodies leave and join a Chipmunk space, above all when a collision
 * callback asks for it while the space is locked. The fixture sets a ball overlapping a static
 * floor, so a single step fires Begin; the callback changes the world, and the test compares what
 * the space holds inside the callback with what it holds once step() has returned. The remaining
 * tests make their calls between steps, where the result can be checked right after the call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/physics/space_manager.h"

namespace {
constexpr unsigned int kBall = 1;
constexpr unsigned int kFloor = 2;

// The lambda captures nothing so that it converts to the library's plain function pointer; the
// counter travels through the void pointer instead. The floor's static body is not counted: with
// ball and floor both present the result is 1.
int bodiesIn(cpSpace* space) {
    int count = 0;
    cpSpaceEachBody(
        space, [](cpBody*, void* n) { ++*static_cast<int*>(n); }, &count);
    return count;
}

// A ball resting on a static floor: their contact begins in the first step.
class BallOnAFloor : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(manager.init());
        // One sub-step per call, so nothing more is simulated between the callback's step and the
        // checks after step().
        manager.setSteps(1);
        floor = manager.addSegmentAt(cpv(0, 0), cpv(-100, 0), cpv(100, 0), INFINITY, 1);
        cpShapeSetCollisionType(floor, kFloor);
        // With radius 10 at y 10 the ball's lowest point is y 0, while the floor's thickness of 1
        // reaches y 1, so the two overlap before anything has moved.
        ball = manager.addCircleAt(cpv(0, 10), 1, 10);
        cpShapeSetCollisionType(ball, kBall);
        body = cpShapeGetBody(ball);
    }
    SpaceManager manager;
    // The fixture frees none of these; a test that takes a shape out with removeShape keeps
    // ownership of it.
    cpShape* floor = nullptr;
    cpShape* ball = nullptr;
    cpBody* body = nullptr;
};
}  // namespace

TEST_F(BallOnAFloor, TheBodyOfARemovedLastShapeLeavesAfterTheStep) {
    bool shapeStillInTheWorld = false;
    bool bodyStillInTheWorld = false;
    manager.addCollisionCallbackBetweenType(
        kBall, kFloor,
        [&](CollisionMoment, cpArbiter*, cpSpace* space) {
            // Chipmunk refuses removals while it is stepping, so this request has to wait; both
            // flags record that the world is still unchanged right after it.
            manager.removeShape(ball);
            shapeStillInTheWorld = cpSpaceContainsShape(space, ball);
            bodyStillInTheWorld = cpSpaceContainsBody(space, body);
            return 1;
        },
        {CollisionMoment::Begin});
    manager.step(1.0 / 60);
    EXPECT_TRUE(shapeStillInTheWorld);
    EXPECT_TRUE(bodyStillInTheWorld);
    EXPECT_FALSE(cpSpaceContainsShape(manager.getSpace(), ball));
    EXPECT_FALSE(cpSpaceContainsBody(manager.getSpace(), body));
    // removeShape took ball and body out without freeing them, which is why the pointers could
    // still be checked above and must be freed here.
    cpShapeFree(ball);
    cpBodyFree(body);
}

TEST_F(BallOnAFloor, FreeingTwiceInOneStepFreesOnce) {
    manager.addCollisionCallbackBetweenType(kBall, kFloor,
                                            [&](CollisionMoment, cpArbiter*, cpSpace*) {
                                                manager.removeAndFreeShape(ball);
                                                // The first request is still pending here. If both
                                                // were carried out, the ball and its body would be
                                                // freed twice at the end of the step.
                                                manager.removeAndFreeShape(ball);
                                                return 1;
                                            },
                                            {CollisionMoment::Begin});
    manager.step(1.0 / 60);
    EXPECT_EQ(bodiesIn(manager.getSpace()), 0);
    manager.step(1.0 / 60);
}

TEST_F(BallOnAFloor, ShapesAddedFromACallbackJoinAfterTheStep) {
    cpShape* extra = cpCircleShapeNew(body, 5, cpv(0, 20));
    // Starts as true so that the test fails if the callback does not run at all.
    bool joinedDuringTheStep = true;
    manager.addCollisionCallbackBetweenType(kBall, kFloor,
                                            [&](CollisionMoment, cpArbiter*, cpSpace* space) {
                                                manager.addShape(extra);
                                                joinedDuringTheStep =
                                                    cpSpaceContainsShape(space, extra);
                                                return 1;
                                            },
                                            {CollisionMoment::Begin});
    manager.step(1.0 / 60);
    EXPECT_FALSE(joinedDuringTheStep);
    EXPECT_TRUE(cpSpaceContainsShape(manager.getSpace(), extra));
    EXPECT_EQ(manager.shapesOnBody(body), 2);
}

TEST_F(BallOnAFloor, RemovingWhatTheWorldDoesNotHoldOnlySkipsTheRemoval) {
    manager.removeShape(ball);
    // The ball and, with its last shape gone, the body have already left, so this call and the
    // next ask for something absent.
    manager.removeShape(ball);
    manager.removeBody(body);
    EXPECT_FALSE(cpSpaceContainsBody(manager.getSpace(), body));
    manager.removeAndFreeShape(ball);  // also frees the body it leaves without shapes
    manager.step(1.0 / 60);
    EXPECT_EQ(bodiesIn(manager.getSpace()), 0);
}

TEST_F(BallOnAFloor, AShapeOrBodyAddedTwiceIsInTheWorldOnce) {
    manager.addBody(body);
    manager.addShape(ball);
    EXPECT_EQ(bodiesIn(manager.getSpace()), 1);
    EXPECT_EQ(manager.shapesOnBody(body), 1);
    EXPECT_TRUE(manager.isBodyShared(body));
}

TEST_F(BallOnAFloor, FreeingABodyAlsoFreesItsConstraints) {
    cpBody* other = cpSpaceAddBody(manager.getSpace(), cpBodyNew(1, 1));
    // The joint points at both bodies, so it has to go when either is freed; otherwise the other
    // body would keep a dangling constraint.
    cpSpaceAddConstraint(manager.getSpace(), cpPinJointNew(body, other, cpvzero, cpvzero));
    ASSERT_EQ(manager.getConstraintsOnBody(body).size(), 1u);
    manager.removeAndFreeShape(ball);
    int constraints = 0;
    cpSpaceEachConstraint(
        manager.getSpace(), [](cpConstraint*, void* n) { ++*static_cast<int*>(n); }, &constraints);
    EXPECT_EQ(constraints, 0);
    EXPECT_TRUE(manager.getConstraintsOnBody(other).empty());
    manager.removeAndFreeBody(other);
    EXPECT_EQ(bodiesIn(manager.getSpace()), 0);
}

TEST_F(BallOnAFloor, RemovingAStaticShapeFreesItsOwnStaticBodyButNeverTheWorlds) {
    cpShape* onTheWorldsBody =
        manager.addSegmentToBody(manager.getStaticBody(), cpv(0, 50), cpv(10, 50), 1);
    manager.removeAndFreeShape(onTheWorldsBody);
    manager.removeAndFreeShape(floor);
    EXPECT_FALSE(cpSpaceContainsShape(manager.getSpace(), floor));
    manager.step(1.0 / 60);
    // The one body left is the ball's.
    EXPECT_EQ(bodiesIn(manager.getSpace()), 1);
}
