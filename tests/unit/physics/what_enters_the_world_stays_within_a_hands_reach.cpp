/*
 * Checks that huge, infinite or NaN vectors cannot carry a body out of the finite world.
 * SpaceManager::withinReach is tested alone first; then a knife in a real space is driven through
 * gravity, impulses, velocities and forces. Speed and finiteness are looked at both right after a
 * call and after a step, since a value can be limited at either point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/physics/space_manager.h"
#include "game/stages/stage16/knife.h"
#include "support/engine_fixture.h"

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMost = SpaceManager::kMostSpeed;

class WithinReach : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(manager.init());
        // Without gravity, and with no force applied, the speeds seen come from what each test
        // does to the knife.
        manager.setGravity(cpvzero);
        manager.setSteps(1);
        knife = engine::create<stage16::Knife>(&manager);
        ASSERT_NE(knife, nullptr);
        knife->setPosition(100, 100);
    }
    double speed() const { return cpvlength(knife->getVelocity()); }
    // The position is checked as well as the velocity, because a NaN that once reached it would
    // stay there after the velocity was limited.
    bool finite() const {
        const cpVect p = cpBodyGetPosition(knife->getBody());
        const cpVect v = knife->getVelocity();
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(v.x) && std::isfinite(v.y);
    }
    SpaceManager manager;
    stage16::Knife* knife = nullptr;
};
}  // namespace

TEST(WithinReachOfAHand, KeepsShortVectorsAndShortensLongOnesInTheirDirection) {
    struct Case {
        cpVect in;
        cpVect out;
    };
    // Worked: (3e38, 4e38) has length 5e38, so its direction is (0.6, 0.8). Squaring 1e300
    // overflows a double, yet the direction must survive. Beside an infinite component a finite
    // one counts as 0, two infinite ones give a diagonal, and a NaN in either place makes the
    // whole vector zero.
    const Case cases[] = {
        {{3, 4}, {3, 4}},
        {{0, 0}, {0, 0}},
        {{0, -3 * kMost}, {0, -kMost}},
        {{3e38, 4e38}, {0.6 * kMost, 0.8 * kMost}},
        {{-1e300, 1e300}, {-kMost / std::sqrt(2.0), kMost / std::sqrt(2.0)}},
        {{kInf, 5}, {kMost, 0}},
        {{-kInf, kInf}, {-kMost / std::sqrt(2.0), kMost / std::sqrt(2.0)}},
        {{kNaN, 1}, {0, 0}},
        {{1, kNaN}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.in.x << ", " << c.in.y << ")");
        const cpVect out = SpaceManager::withinReach(c.in, kMost);
        EXPECT_NEAR(out.x, c.out.x, 1e-9 * kMost);
        EXPECT_NEAR(out.y, c.out.y, 1e-9 * kMost);
    }
}

TEST_F(WithinReach, GravityIsNoStrongerThanAHardShake) {
    manager.setGravity(cpv(0, -1e12));
    EXPECT_DOUBLE_EQ(manager.getGravity().y, -SpaceManager::kMostAcceleration);
    // One NaN component discards the whole vector, so the valid -98 goes too.
    manager.setGravity(cpv(kNaN, -98));
    EXPECT_EQ(manager.getGravity().x, 0);
    EXPECT_EQ(manager.getGravity().y, 0);
    manager.setGravity(cpv(0, -98));
    EXPECT_DOUBLE_EQ(manager.getGravity().y, -98);
}

TEST_F(WithinReach, AThrowBeyondAnyHandFliesAtTheFastestAHandGives) {
    for (const cpVect impulse : {cpv(1e39, 0), cpv(kInf, 0), cpv(1e300, -1e300)}) {
        // Back to rest, so that the impulse before does not add to this one.
        knife->setVelocity(cpvzero);
        knife->applyImpulse(impulse);
        EXPECT_NEAR(speed(), kMost, 1e-6);
        manager.step(1.0 / 55);
        EXPECT_TRUE(finite());
        // The small factor leaves room for rounding in the step.
        EXPECT_LE(speed(), kMost * (1 + 1e-12));
    }
    // The knife is still flying from the last throw; a NaN impulse must not spoil that velocity.
    knife->applyImpulse(cpv(kNaN, kNaN));
    EXPECT_TRUE(finite());
}

TEST_F(WithinReach, AVelocitySetDirectlyIsKeptWithinReachToo) {
    knife->setVelocity(cpv(-kInf, 0));
    EXPECT_DOUBLE_EQ(knife->getVelocity().x, -kMost);
    knife->setVelocity(cpv(kNaN, 3));
    EXPECT_EQ(speed(), 0);
}

TEST_F(WithinReach, AForceOfAMillionGMovesABodyAsAHardShakeWould) {
    manager.addWindowContainmentWithFriction(0, 0.2, engine::Rect(-100, -100, 420, 424), cpvzero,
                                             100);
    for (int i = 0; i < 600; ++i) {
        // Clearing first keeps the pull at one force a step instead of letting it add up over the
        // 600 steps, about 11 seconds.
        knife->resetForces();
        knife->applyForce(cpv(0, -1e6 * 200));
        manager.step(1.0 / 55);
    }
    EXPECT_TRUE(finite());
    EXPECT_GT(knife->getPosition().y, 0) << "it stays in the box";
    EXPECT_LT(speed(), kMost);
    knife->resetForces();
    knife->applyForce(cpv(kInf, kNaN));
    manager.step(1.0 / 55);
    EXPECT_TRUE(finite());
}

TEST_F(WithinReach, ABodyWithoutALimitOfItsOwnIsCappedAfterEachStep) {
    EXPECT_TRUE(std::isinf(knife->getVelocityLimit()));
    // Set on the body itself, past the limit that the knife's own setVelocity applies, so the step
    // has to do the capping.
    cpBodySetVelocity(knife->getBody(), cpv(0, 1e9));
    manager.step(1.0 / 55);
    EXPECT_NEAR(speed(), kMost, 1e-6);
}
