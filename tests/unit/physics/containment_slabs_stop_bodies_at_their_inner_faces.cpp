/*
 * Builds a window containment out of four wall slabs and finds their inner faces with ray casts
 * from a point inside. Circles thrown at high speed in many directions then test whether the slabs
 * hold. The box fixture fixes the physics step at 1/55 of a second, which bounds how far a body
 * can move before its contact is resolved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/physics/space_manager.h"

namespace {
constexpr cpVect kCentre{160, 224};

// The stage 16 box: slabs 100 thick around the lines of (-100, -36) to (420, 484).
class StageBox : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(manager.init());
        manager.setGravity(cpvzero);
        manager.setSteps(1);
        manager.setConstantDt(1.0f / 55.0f);
        manager.addWindowContainmentWithFriction(0, 1, engine::Rect(-100, -36, 420, 484), cpvzero,
                                                 100);
    }
    // Where a ray from the centre towards `to` first meets a wall, and which wall it is.
    cpShape* firstHit(cpVect to, cpVect* point) {
        // All layers are searched and no group is left out, so the nearest wall in the way is the
        // one reported.
        cpSegmentQueryInfo info{};
        cpShape* shape = manager.getShapeFromRayCastSegment(kCentre, to, ~0u, 0, &info);
        *point = info.point;
        return shape;
    }
    SpaceManager manager;
};
}  // namespace

// Each face lies 100 points inside its line: -100 + 100 = 0 on the left, 420 - 100 = 320 on the
// right, -36 + 100 = 64 at the bottom and 484 - 100 = 384 at the top. A ray that ends before any
// face returns null.
TEST_F(StageBox, TheInnerFacesAreTheScreenBetween64And384) {
    cpVect point;
    EXPECT_EQ(firstHit(cpv(-500, 224), &point), manager.getLeftWall());
    EXPECT_NEAR(point.x, 0, 1e-6);
    EXPECT_EQ(firstHit(cpv(900, 224), &point), manager.getRightWall());
    EXPECT_NEAR(point.x, 320, 1e-6);
    EXPECT_EQ(firstHit(cpv(160, -500), &point), manager.getBottomWall());
    EXPECT_NEAR(point.y, 64, 1e-6);
    EXPECT_EQ(firstHit(cpv(160, 900), &point), manager.getTopWall());
    EXPECT_NEAR(point.y, 384, 1e-6);
    EXPECT_EQ(manager.getShapeFromRayCastSegment(kCentre, cpv(200, 250)), nullptr);
}

TEST_F(StageBox, TheSlabsTakeTheGivenMaterial) {
    for (cpShape* wall : {manager.getLeftWall(), manager.getRightWall(), manager.getTopWall(),
                          manager.getBottomWall()}) {
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(cpShapeGetFriction(wall), 0);
        EXPECT_EQ(cpShapeGetElasticity(wall), 1);
        EXPECT_EQ(cpBodyGetType(cpShapeGetBody(wall)), CP_BODY_TYPE_STATIC);
    }
}

// The library resolves a contact after the step that made it, so a fast centre may dip into a
// slab by up to one step of travel before it is pushed back; it never gets through.
TEST_F(StageBox, AKnifeThrownAtTheTopSpeedNeverLeavesTheBox) {
    // About 74 points, less than the 100 between a slab's face and its centre line. The fixed step
    // of 1/55 counts here, not the 1/60 passed for each frame.
    const double oneStep = 4096 * (1.0f / 55.0f);
    for (int direction = 0; direction < 16; ++direction) {
        cpShape* knife = manager.addCircleAt(kCentre, 0.5, 32);
        cpShapeSetElasticity(knife, 1);
        cpShapeSetFriction(knife, 0);
        cpBody* body = cpShapeGetBody(knife);
        // The directions are 22.5 degrees apart, and the offset of 0.1 radians keeps the throws
        // from running exactly along an axis.
        const double angle = direction * std::numbers::pi / 8 + 0.1;
        cpBodySetVelocity(body, cpvmult(cpvforangle(angle), 4096));
        for (int frame = 0; frame < 300; ++frame) {
            manager.step(1.0f / 60.0f);
            const cpVect p = cpBodyGetPosition(body);
            ASSERT_TRUE(p.x > -oneStep && p.x < 320 + oneStep && p.y > 64 - oneStep &&
                        p.y < 384 + oneStep)
                << "direction " << direction << " frame " << frame << " at " << p.x << ", " << p.y;
        }
        EXPECT_NEAR(cpvlength(cpBodyGetVelocity(body)), 4096, 1) << "walls of elasticity 1";
        // A knife left behind would collide with the next one, which starts at the same centre.
        manager.removeAndFreeShape(knife);
    }
}

// With no thickness the faces are the lines themselves: 0 + 10 = 10 on the left and 480 - 20 = 460
// at the top.
TEST(WindowContainment, ASizeIsARectAtTheOriginAndTheInsetMovesEveryLineInwards) {
    SpaceManager manager;
    ASSERT_TRUE(manager.init());
    manager.addWindowContainmentWithFriction(0.5, 0.5, engine::Size(320, 480), cpv(10, 20), 0);
    cpSegmentQueryInfo info{};
    manager.getShapeFromRayCastSegment(cpv(160, 240), cpv(-50, 240), ~0u, 0, &info);
    EXPECT_NEAR(info.point.x, 10, 1e-6);
    manager.getShapeFromRayCastSegment(cpv(160, 240), cpv(160, 900), ~0u, 0, &info);
    EXPECT_NEAR(info.point.y, 460, 1e-6);
}
