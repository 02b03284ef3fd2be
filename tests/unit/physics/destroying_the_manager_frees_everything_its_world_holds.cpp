#include <gtest/gtest.h>

#include <cmath>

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
    manager->addCircleToBody(cpShapeGetBody(b), 4, engine::Point{3, 3});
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
    manager.removeAndFreeShape(manager.getTopWall());
    EXPECT_EQ(manager.getTopWall(), nullptr);
    EXPECT_NE(manager.getBottomWall(), nullptr);
}

TEST(SpaceManagerTeardown, ASleepingBodyIsFreedToo) {
    SpaceManager manager;
    ASSERT_TRUE(manager.init());
    manager.setGravity(cpvzero);
    cpShape* resting = manager.addCircleAt(cpv(0, 0), 1, 5);
    for (int i = 0; i < 60; ++i) manager.step(1.0 / 60);
    EXPECT_TRUE(cpBodyIsSleeping(cpShapeGetBody(resting)));
}
