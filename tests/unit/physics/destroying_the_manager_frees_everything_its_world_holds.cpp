/*
 * Fills a manager's world in different ways and destroys the manager, which must free each
 * remaining object once and stay silent while doing so. The cases cover a mixed world, a wall
 * already freed by hand, a sleeping body and a contact still open at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/physics/space_manager.h"

// Nothing here asserts on memory: the leak checker of the test build reports what is left over.
TEST(SpaceManagerTeardown, WallsStaticAndDynamicBodiesShapesAndConstraintsAreFreed) {
    auto* manager = new SpaceManager();
    ASSERT_TRUE(manager->init());
    manager->addWindowContainmentWithFriction(0, 1, engine::Rect(-100, -36, 420, 484), cpvzero,
                                              100);
    manager->addCircleAt(cpv(160, 222), INFINITY, 28);
    cpShape* a = manager->addCircleAt(cpv(64, 232), 0.5, 32);
    cpShape* b = manager->addSegmentAtWorldAnchor(cpv(100, 100), cpv(150, 120), 1, 2);
    // This gives one body two shapes, so freeing a body along with each shape would free it twice.
    manager->addCircleToBody(cpShapeGetBody(b), 4, engine::Point{3, 3});
    // The joint goes straight into the space without passing through the manager, so the teardown
    // has to find it in the world itself.
    cpSpaceAddConstraint(manager->getSpace(),
                         cpPinJointNew(cpShapeGetBody(a), cpShapeGetBody(b), cpvzero, cpvzero));
    manager->setVelocityLimit(cpShapeGetBody(a), 10);
    manager->addCollisionCallbackBetweenType(
        1, 2, [](CollisionMoment, cpArbiter*, cpSpace*) { return 1; });
    for (int i = 0; i < 30; ++i) manager->step(1.0 / 60);
    delete manager;
}

TEST(SpaceManagerTeardown, AWallFreedEarlierIsNotFreedAgain) {
    SpaceManager manager;
    ASSERT_TRUE(manager.init());
    manager.addWall(0.5, 0.5, engine::Rect(0, 0, 320, 480), 1);
    // Freeing a wall by hand must also clear the manager's pointer to it, or the destructor at the
    // end of the test would free it a second time.
    manager.removeAndFreeShape(manager.getTopWall());
    EXPECT_EQ(manager.getTopWall(), nullptr);
    EXPECT_NE(manager.getBottomWall(), nullptr);
}

TEST(SpaceManagerTeardown, ASleepingBodyIsFreedToo) {
    SpaceManager manager;
    ASSERT_TRUE(manager.init());
    manager.setGravity(cpvzero);
    cpShape* resting = manager.addCircleAt(cpv(0, 0), 1, 5);
    // One second at rest is enough for the body to fall asleep. The library keeps sleeping bodies
    // apart from the active ones, so a teardown that walked the active list alone would miss it.
    for (int i = 0; i < 60; ++i) manager.step(1.0 / 60);
    EXPECT_TRUE(cpBodyIsSleeping(cpShapeGetBody(resting)));
}

// The library reports a contact as separating when one of its shapes is removed. While the
// manager tears its world down, the owner of the callbacks may be half gone already.
TEST(SpaceManagerTeardown, NoCollisionCallbackRunsWhileTheWorldIsTornDown) {
    // These outlive the inner block because the callback refers to them and could still be called
    // during the manager's destructor.
    std::vector<CollisionMoment> moments;
    bool tearingDown = false;
    int callsDuringTeardown = 0;
    {
        SpaceManager manager;
        ASSERT_TRUE(manager.init());
        cpShape* floor = manager.addSegmentAtWorldAnchor(cpv(-200, 0), cpv(200, 0), INFINITY, 1);
        cpShapeSetCollisionType(floor, 2);
        cpShape* ball = manager.addCircleAt(cpv(0, 10), 1, 10);
        cpShapeSetCollisionType(ball, 1);
        manager.addCollisionCallbackBetweenType(1, 2,
                                                [&](CollisionMoment moment, cpArbiter*, cpSpace*) {
                                                    moments.push_back(moment);
                                                    if (tearingDown) ++callsDuringTeardown;
                                                    return 1;
                                                });
        for (int i = 0; i < 30; ++i) manager.step(1.0 / 60);
        // The two checks establish that the contact was solved and has not separated. Without an
        // open contact at the end of the block, a count of zero would prove nothing.
        ASSERT_NE(std::find(moments.begin(), moments.end(), CollisionMoment::PostSolve),
                  moments.end());
        ASSERT_EQ(std::find(moments.begin(), moments.end(), CollisionMoment::Separate),
                  moments.end());
        tearingDown = true;
    }
    EXPECT_EQ(callsDuringTeardown, 0);
}
