/*
 * Creates physics sprites bound to a manager's world and follows their bodies from creation to
 * removal. Creation puts one body with one circle into the world, and leaving the scene takes both
 * out again, at once or, during a step, when the step is over. The other tests check how position,
 * rotation, impulses and forces pass between sprite and body. Objects put in the scene can be
 * destroyed on removal, so tests that look at them afterwards retain them first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/physics/physics_hero24.h"
#include "game/physics/physics_rock35.h"
#include "game/physics/space_manager.h"
#include "game/stages/stage16/knife.h"
#include "support/engine_fixture.h"

namespace {
int bodiesIn(cpSpace* space) {
    int count = 0;
    // The library takes a plain C callback, so the lambda captures nothing and gets the counter
    // through the data pointer.
    cpSpaceEachBody(
        space, [](cpBody*, void* n) { ++*static_cast<int*>(n); }, &count);
    return count;
}

// Returns null for no shape as well as for several, so a null check in the caller catches both.
cpShape* onlyShape(SpaceManager& manager, PhysicsObject* object) {
    const auto shapes = manager.getShapesOnBody(object->getBody());
    return shapes.size() == 1 ? shapes[0] : nullptr;
}

class PhysicsObjects : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(manager.init());
        scene = engine::create<engine::Scene>();
        engine::Director::shared().runWithScene(scene);
    }
    void TearDown() override {
        // The scene is dropped while the manager, a member destroyed after TearDown, still exists
        // for the objects that hand back their bodies.
        engine::Director::shared().reset();
        EngineTest::TearDown();
    }
    SpaceManager manager;
    engine::Scene* scene = nullptr;
};
}  // namespace

TEST_F(PhysicsObjects, EachMakesOneDynamicCircleWithItsMaterial) {
    struct Expected {
        PhysicsObject* object;
        double mass, radius, elasticity, friction;
        bool upright;
    };
    // The materials written as double{0.2f} are floats widened to double. That value differs
    // slightly from 0.2, and the exact comparisons below would fail against the plain double.
    const Expected all[] = {
        {engine::create<PhysicsHero24>(&manager), 0.5, 16, double{0.2f}, 1.0, true},
        {engine::create<PhysicsRock35>(&manager), double{0.2f}, 30, double{0.2f}, 0, true},
        {engine::create<stage16::Knife>(&manager), 0.5, 32, 1.0, 0, false},
    };
    for (const Expected& e : all) {
        ASSERT_NE(e.object, nullptr);
        cpBody* body = e.object->getBody();
        cpShape* shape = onlyShape(manager, e.object);
        ASSERT_NE(shape, nullptr);
        EXPECT_TRUE(cpSpaceContainsBody(manager.getSpace(), body));
        // The back pointer leads from a body, which is what a collision callback can reach, to the
        // object that owns it.
        EXPECT_EQ(cpBodyGetUserData(body), e.object);
        EXPECT_EQ(e.object->getManager(), &manager);
        EXPECT_EQ(cpBodyGetMass(body), e.mass);
        // The moment is mass times radius squared, that of a thin ring and twice that of a solid
        // disc. For the knife it is 0.5 * 32 * 32 = 512.
        EXPECT_DOUBLE_EQ(cpBodyGetMoment(body), e.mass * e.radius * e.radius);
        EXPECT_EQ(cpCircleShapeGetRadius(shape), e.radius);
        EXPECT_EQ(cpShapeGetElasticity(shape), e.elasticity);
        EXPECT_EQ(cpShapeGetFriction(shape), e.friction);
        EXPECT_EQ(cpShapeGetCollisionType(shape), 0u);
        EXPECT_EQ(e.object->isIgnoreBodyRotation(), e.upright);
        EXPECT_FALSE(cpBodyIsSleeping(body));
    }
}

TEST_F(PhysicsObjects, SetPositionXMovesTheBodyAndKeepsY) {
    auto* hero = engine::create<PhysicsHero24>(&manager);
    hero->setPosition(20, 30);
    hero->setPositionX(100);
    EXPECT_EQ(cpBodyGetPosition(hero->getBody()).x, 100);
    EXPECT_EQ(cpBodyGetPosition(hero->getBody()).y, 30);
    hero->setPositionY(-5);
    EXPECT_EQ(cpBodyGetPosition(hero->getBody()).x, 100);
    EXPECT_EQ(cpBodyGetPosition(hero->getBody()).y, -5);
}

TEST_F(PhysicsObjects, LeavingTheSceneTakesTheBodyAndShapesOutOfTheWorld) {
    auto* rock = engine::create<PhysicsRock35>(&manager);
    scene->addChild(rock);
    rock->setPosition(40, 50);
    manager.step(0.1);
    // Read after a step, this is where the body was, which need not be the position last set on
    // the sprite. It tells whether the removal copies the body's place over.
    const engine::Point last = rock->getPosition();
    rock->retain();
    rock->removeFromParentAndCleanup(true);
    EXPECT_EQ(rock->getBody(), nullptr);
    EXPECT_EQ(bodiesIn(manager.getSpace()), 0);
    EXPECT_EQ(rock->getPosition().y, last.y) << "an unbound sprite stays where its body was";
    rock->release();
}

TEST_F(PhysicsObjects, AKnifeRemovedDuringACallbackIsFreedAfterTheStep) {
    manager.setGravity(cpvzero);
    cpShape* floor = manager.addSegmentAt(cpv(0, 0), cpv(-100, 0), cpv(100, 0), INFINITY, 1);
    cpShapeSetCollisionType(floor, 2);
    auto* knife = engine::create<stage16::Knife>(&manager);
    scene->addChild(knife);
    knife->setPosition(0, 40);
    cpShapeSetCollisionType(onlyShape(manager, knife), 1);
    // The circle touches the floor at a height of 32 + 1 = 33, so the knife has 7 points to fall
    // at 600 points per second and hits well within the 30 steps.
    knife->setVelocity(cpv(0, -600));
    bool bodyInTheWorldAfterRemoval = false;
    int begins = 0;
    manager.addCollisionCallbackBetweenType(1, 2,
                                            [&](CollisionMoment, cpArbiter*, cpSpace* space) {
                                                ++begins;
                                                // The body is fetched before the removal because the
                                                // knife gives up its pointer to it. The library
                                                // forbids removing bodies in the middle of a step,
                                                // so this one must still be in the world when the
                                                // callback asks.
                                                cpBody* body = knife->getBody();
                                                knife->removeFromParentAndCleanup(true);
                                                bodyInTheWorldAfterRemoval =
                                                    cpSpaceContainsBody(space, body);
                                                return 1;
                                            },
                                            {CollisionMoment::Begin});
    // The callback takes the knife out of its parent, so without this reference the knife could be
    // gone by the checks below.
    knife->retain();
    for (int i = 0; i < 30; ++i) manager.step(1.0 / 60);
    EXPECT_EQ(begins, 1);
    EXPECT_TRUE(bodyInTheWorldAfterRemoval);
    EXPECT_EQ(knife->getBody(), nullptr);
    EXPECT_EQ(bodiesIn(manager.getSpace()), 0);
    knife->release();
}

TEST_F(PhysicsObjects, AHeroBouncingOffAWallStaysUpright) {
    cpShape* floor = manager.addSegmentAt(cpv(0, 0), cpv(-500, 0), cpv(500, 0), INFINITY, 1);
    cpShapeSetFriction(floor, 1);
    auto* hero = engine::create<PhysicsHero24>(&manager);
    scene->addChild(hero);
    // The hero's radius of 16 and the floor's of 1 add up to 17, so it starts in contact. Its
    // sideways speed and the friction then turn the body, while the sprite ignores that angle.
    hero->setPosition(0, 17);
    hero->setVelocity(cpv(150, -100));
    for (int i = 0; i < 60; ++i) manager.step(1.0 / 60);
    EXPECT_GT(std::fabs(cpBodyGetAngle(hero->getBody())), 1) << "friction turned the body";
    EXPECT_EQ(hero->getRotation(), 0);
}

TEST_F(PhysicsObjects, TheKnifeSpinsFiveDegreesPerPointItTravels) {
    auto* knife = engine::create<stage16::Knife>(&manager);
    knife->setVelocity(cpv(120, 160));  // 200 points per second
    // In 1/60 of a second the knife travels 200 / 60 = 3.33 points, and 3.33 * 5 = 16.67 degrees.
    // The body's angle has the opposite sign and is in radians.
    knife->update(1.0f / 60.0f);
    EXPECT_NEAR(knife->getRotation(), 16.67, 0.01);
    EXPECT_NEAR(cpBodyGetAngle(knife->getBody()), -16.67 * M_PI / 180, 1e-4);
    // 355 + 16.67 = 371.67, which wraps to 11.67.
    knife->setRotation(355);
    knife->update(1.0f / 60.0f);
    EXPECT_NEAR(knife->getRotation(), 11.67, 0.01) << "the rotation stays below a full turn";
    knife->setVelocity(cpvzero);
    knife->update(1.0f / 60.0f);
    EXPECT_NEAR(knife->getRotation(), 11.67, 0.01) << "a resting knife stands still";
}

TEST_F(PhysicsObjects, TheKnifeSpinsFromItsOwnUpdateInAScene) {
    auto* knife = engine::create<stage16::Knife>(&manager);
    scene->addChild(knife);
    knife->setVelocity(cpv(200, 0));
    // The manager is not stepped, so the speed stays at 200 and each of the six frames adds the
    // same 16.67 degrees.
    frames(6);
    EXPECT_NEAR(knife->getRotation(), 6 * 16.67, 0.1);
}

TEST_F(PhysicsObjects, ImpulsesAndForcesPushTheWayTheyPointWhateverTheBodysAngle) {
    manager.setGravity(cpvzero);
    manager.setSteps(1);
    auto* knife = engine::create<stage16::Knife>(&manager);
    // With the body turned, an impulse taken in its own axes would send the knife down the y axis
    // instead of along x.
    knife->setRotation(90);
    knife->applyImpulse(cpv(100, 0));
    EXPECT_NEAR(knife->getVelocity().x, 200, 1e-9);
    EXPECT_NEAR(knife->getVelocity().y, 0, 1e-9);
    knife->resetForces();
    // -50 / 0.5 * 0.1 = -10 points per second after the step, with the x speed unchanged.
    knife->applyForce(cpv(0, -50));
    manager.step(0.1);
    EXPECT_NEAR(knife->getVelocity().x, 200, 1e-9);
    EXPECT_NEAR(knife->getVelocity().y, -10, 1e-9);
}
