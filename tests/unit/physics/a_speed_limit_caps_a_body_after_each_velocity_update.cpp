/*
 * Pushes a knife of mass 0.5 with impulses and forces and checks its speed after the manager
 * steps, with and without a velocity limit. The fixture switches gravity off, so speed comes from
 * what each test applies. Infinity stands for no limit, while zero is a real one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/physics/space_manager.h"
#include "game/stages/stage16/knife.h"
#include "support/engine_fixture.h"

namespace {
class SpeedLimit : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(manager.init());
        manager.setGravity(cpvzero);
        manager.setSteps(1);
        knife = engine::create<stage16::Knife>(&manager);
        ASSERT_NE(knife, nullptr);
        knife->setPosition(100, 100);
    }
    double speed() const { return cpvlength(knife->getVelocity()); }
    SpaceManager manager;
    stage16::Knife* knife = nullptr;
};
}  // namespace

TEST_F(SpeedLimit, WithoutALimitABodyKeepsItsSpeed) {
    EXPECT_TRUE(std::isinf(knife->getVelocityLimit()));
    // An impulse changes velocity by impulse over mass: 5000 / 0.5 = 10000 points per second.
    knife->applyImpulse(cpv(5000, 0));
    manager.step(1.0 / 55);
    EXPECT_NEAR(speed(), 10000, 1e-6);
}

TEST_F(SpeedLimit, ALimitCapsTheSpeedAndKeepsTheDirection) {
    knife->setVelocityLimit(4096);
    knife->applyImpulse(cpv(3000, 4000));  // 10000 points per second
    manager.step(1.0 / 55);
    EXPECT_NEAR(speed(), 4096, 1e-6);
    EXPECT_NEAR(knife->getVelocity().y / knife->getVelocity().x, 4.0 / 3.0, 1e-9);
    // Lifting the limit does not restore the lost speed. The second impulse adds 10000 to the
    // capped 4096 in the same direction, which gives about 14096.
    knife->setVelocityLimit(INFINITY);
    knife->applyImpulse(cpv(3000, 4000));
    manager.step(1.0 / 55);
    EXPECT_GT(speed(), 4096);
}

TEST_F(SpeedLimit, ALimitOfZeroHoldsTheBodyStill) {
    knife->setVelocityLimit(0);
    EXPECT_EQ(knife->getVelocityLimit(), 0);
    knife->activate();
    for (int i = 0; i < 30; ++i) manager.step(1.0 / 55);
    EXPECT_EQ(speed(), 0);
    EXPECT_EQ(knife->getPosition().x, 100);
    EXPECT_EQ(knife->getPosition().y, 100);
}

TEST_F(SpeedLimit, ABrakingForceActsThroughTheLimit) {
    knife->setVelocityLimit(4096);
    knife->setVelocity(cpv(100, 0));
    knife->resetForces();
    knife->applyForce(cpv(-10 * 0.5 * 55, 0));  // takes 10 points per second off each step
    manager.step(1.0 / 55);
    EXPECT_NEAR(speed(), 90, 1e-6);
    // A force still acting here would brake the knife to 80.
    knife->resetForces();
    manager.step(1.0 / 55);
    EXPECT_NEAR(speed(), 90, 1e-6);
}

// Positions are integrated before velocities, so an uncapped throw would travel one whole step
// at its full speed: far enough to cross a containment slab's centre line and be pushed out.
TEST_F(SpeedLimit, AnImpulseBeyondTheLimitIsCappedBeforeTheBodyMoves) {
    manager.addWindowContainmentWithFriction(0, 1, engine::Rect(-100, -36, 420, 484), cpvzero, 100);
    knife->setPosition(64, 232);
    knife->setVelocityLimit(4096);
    // Capped, the knife covers 4096 / 55, about 74 points, in a step and gets from 64 to about
    // -10. Uncapped it would cover about 182 and land near -118, beyond the slab's centre line at
    // -100.
    knife->applyImpulse(cpv(-5000, 0));  // 10000 points per second at the left wall
    EXPECT_NEAR(speed(), 4096, 1e-6);
    for (int i = 0; i < 60; ++i) manager.step(1.0 / 55);
    EXPECT_GT(knife->getPosition().x, 0);
    EXPECT_LT(knife->getPosition().x, 320);
}
