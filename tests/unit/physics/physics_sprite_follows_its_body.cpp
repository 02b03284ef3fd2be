/*
 * Binds a sprite to a Chipmunk body and checks that position and rotation are read from and
 * written to the body while it is bound. Without a body the sprite falls back on its own stored
 * values, and it can also ignore the body's rotation alone. The fixture owns the body and holds a
 * reference to the sprite, so both last for the whole test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/physics/physics_sprite.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {
constexpr double kPi = std::numbers::pi;

class PhysicsSpriteBinding : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        body = cpBodyNew(1, 1);
        sprite = engine::create<PhysicsSprite>();
        ASSERT_NE(sprite, nullptr);
        // The size of 20 by 10 puts the anchor at (10, 5), which the transform tests count on.
        sprite->setTextureRect({0, 0, 20, 10});
        sprite->retain();
        sprite->setBody(body);
    }
    void TearDown() override {
        // The sprite holds a plain pointer to the body, so it is released before the body is
        // freed.
        sprite->release();
        cpBodyFree(body);
        EngineTest::TearDown();
    }
    static void expectPoint(Point got, double x, double y) {
        EXPECT_NEAR(got.x, x, 1e-4);
        EXPECT_NEAR(got.y, y, 1e-4);
    }
    cpBody* body = nullptr;
    PhysicsSprite* sprite = nullptr;
};
}  // namespace

TEST_F(PhysicsSpriteBinding, ThePositionIsTheBodysBothWays) {
    cpBodySetPosition(body, cpv(100, 50));
    expectPoint(sprite->getPosition(), 100, 50);
    sprite->setPosition(30, 40);
    EXPECT_EQ(cpBodyGetPosition(body).x, 30);
    EXPECT_EQ(cpBodyGetPosition(body).y, 40);
}

TEST_F(PhysicsSpriteBinding, SetPositionXAndYGoThroughTheTwoCoordinateSetter) {
    // The override counts calls. A subclass that reacts to moves in the two-coordinate setter must
    // also see those made through one coordinate, and the other coordinate has to come from the
    // body.
    struct Counting : PhysicsSprite {
        int calls = 0;
        void setPosition(const Point& p) override {
            ++calls;
            PhysicsSprite::setPosition(p);
        }
    };
    auto* counting = engine::create<Counting>();
    counting->setBody(body);
    cpBodySetPosition(body, cpv(10, 20));
    counting->setPositionX(70);
    expectPoint(Point(cpBodyGetPosition(body).x, cpBodyGetPosition(body).y), 70, 20);
    counting->setPositionY(5);
    expectPoint(Point(cpBodyGetPosition(body).x, cpBodyGetPosition(body).y), 70, 5);
    EXPECT_EQ(counting->calls, 2);
}

TEST_F(PhysicsSpriteBinding, MovingASleepingBodyWakesIt) {
    silenceChipmunkBanner();
    cpSpace* space = cpSpaceNew();
    // Sleeping is disabled in a new space, whose threshold is infinite, and the library refuses to
    // put a body to sleep until a finite one is set.
    cpSpaceSetSleepTimeThreshold(space, 0.4);
    cpSpaceAddBody(space, body);
    cpBodySleep(body);
    ASSERT_TRUE(cpBodyIsSleeping(body));
    sprite->setPosition(5, 5);
    EXPECT_FALSE(cpBodyIsSleeping(body));
    // The fixture frees the body later, so it must leave the space before the space goes.
    cpSpaceRemoveBody(space, body);
    cpSpaceFree(space);
}

// The sprite counts degrees clockwise and the body radians counter-clockwise, hence the change of
// sign in both directions: a body angle of pi / 2 reads as -90, and a rotation of 30 writes -pi /
// 6.
TEST_F(PhysicsSpriteBinding, TheRotationIsMinusTheBodyAngleInDegrees) {
    struct Case {
        double angle;  // radians, counter-clockwise
        float rotation;
    };
    for (const Case& c : {Case{kPi / 2, -90}, Case{-kPi / 4, 45}, Case{kPi, -180}, Case{0, 0}}) {
        cpBodySetAngle(body, c.angle);
        EXPECT_NEAR(sprite->getRotation(), c.rotation, 1e-4) << c.angle;
    }
    sprite->setRotation(30);
    EXPECT_NEAR(cpBodyGetAngle(body), -kPi / 6, 1e-6);
}

TEST_F(PhysicsSpriteBinding, AnIgnoredBodyRotationLeavesBothAnglesAlone) {
    sprite->setIgnoreBodyRotation(true);
    cpBodySetAngle(body, 1.0);
    sprite->setRotation(15);
    EXPECT_EQ(cpBodyGetAngle(body), 1.0);
    EXPECT_EQ(sprite->getRotation(), 15);
}

TEST_F(PhysicsSpriteBinding, TheTransformTurnsAboutTheAnchorAtTheBodyPosition) {
    cpBodySetPosition(body, cpv(100, 100));
    cpBodySetAngle(body, kPi / 2);  // a quarter turn counter-clockwise
    const AffineTransform t = sprite->nodeToParentTransform();
    expectPoint(PointApplyAffineTransform({10, 5}, t), 100, 100);  // the anchor sits on the body
    // The corner lies at (-10, -5) from the anchor. A quarter turn counter-clockwise maps (x, y)
    // to (-y, x), giving (5, -10), and adding the body's (100, 100) gives (105, 90).
    expectPoint(PointApplyAffineTransform({0, 0}, t), 105, 90);
    expectPoint(PointApplyAffineTransform({20, 0}, t), 105, 110);

    sprite->setIgnoreBodyRotation(true);
    sprite->setRotation(0);
    // Without the turn the corner is the body's position less the anchor: 100 - 10 = 90 and 100 -
    // 5 = 95.
    expectPoint(PointApplyAffineTransform({0, 0}, sprite->nodeToParentTransform()), 90, 95);
    const Rect box = sprite->boundingBox();
    EXPECT_NEAR(box.origin.x, 90, 1e-4);
    EXPECT_NEAR(box.size.width, 20, 1e-4);
}

TEST_F(PhysicsSpriteBinding, WithoutABodyTheSpriteUsesTheValuesLastSetOnIt) {
    // Values set while bound go to the body and are remembered by the sprite too. The body then
    // moves to 500 on its own, and unbinding brings back the remembered 12 and 34, not the body's
    // place.
    sprite->setPosition(12, 34);
    sprite->setRotation(-60);
    cpBodySetPosition(body, cpv(500, 500));
    sprite->setBody(nullptr);
    expectPoint(sprite->getPosition(), 12, 34);
    EXPECT_EQ(sprite->getRotation(), -60);
    sprite->setPosition(1, 2);
    sprite->setPositionX(7);
    expectPoint(sprite->getPosition(), 7, 2);
    expectPoint(PointApplyAffineTransform({10, 5}, sprite->nodeToParentTransform()), 7, 2);
    EXPECT_EQ(cpBodyGetPosition(body).x, 500);
}

TEST_F(PhysicsSpriteBinding, NonFinitePositionsAndRotationsAreRefused) {
    cpBodySetPosition(body, cpv(3, 4));
    cpBodySetAngle(body, 0.5);
    // One bad coordinate refuses the whole position, so the valid 1 beside it is not written
    // either. A NaN in the body would spread through the simulation.
    sprite->setPosition(std::nanf(""), 1);
    sprite->setPosition(1, INFINITY);
    sprite->setRotation(std::nanf(""));
    EXPECT_EQ(cpBodyGetPosition(body).x, 3);
    EXPECT_EQ(cpBodyGetPosition(body).y, 4);
    EXPECT_EQ(cpBodyGetAngle(body), 0.5);
}
