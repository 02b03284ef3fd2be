#include "game/physics/physics_object.h"

#include <algorithm>
#include <cmath>

#include "game/physics/space_manager.h"

PhysicsObject::~PhysicsObject() = default;

bool PhysicsObject::initWithCircle(SpaceManager* manager, const Circle& circle) {
    if (!manager || !manager->getSpace() || !initWithFile(circle.file, circle.rect)) return false;
    manager_ = manager;
    setIgnoreBodyRotation(circle.ignoresBodyRotation);
    cpShape* shape = manager->addCircleAt(cpvzero, circle.mass, circle.radius);
    cpShapeSetElasticity(shape, circle.elasticity);
    cpShapeSetFriction(shape, circle.friction);
    cpBody* body = cpShapeGetBody(shape);
    setBody(body);
    cpBodyActivate(body);
    cpBodySetUserData(body, this);
    return true;
}

void PhysicsObject::setPositionX(float x) {
    setPosition(engine::Point{x, getPosition().y});
}

void PhysicsObject::setPositionY(float y) {
    setPosition(engine::Point{getPosition().x, y});
}

void PhysicsObject::onExit() {
    cpBody* body = getBody();
    if (body && manager_) {
        const engine::Point lastPosition = getPosition();
        const float lastRotation = getRotation();
        cpBodySetUserData(body, nullptr);
        for (cpShape* shape : manager_->getShapesOnBody(body)) {
            cpShapeSetUserData(shape, nullptr);
            manager_->removeAndFreeShape(shape);
        }
        setBody(nullptr);
        // Unbound, the sprite stays where the body last was.
        setPosition(lastPosition);
        setRotation(lastRotation);
    }
    engine::PhysicsSprite::onExit();
}

void PhysicsObject::setVelocityLimit(double limit) {
    if (getBody() && manager_) manager_->setVelocityLimit(getBody(), limit);
}

double PhysicsObject::getVelocityLimit() const {
    return getBody() && manager_ ? manager_->getVelocityLimit(getBody()) : INFINITY;
}

cpVect PhysicsObject::getVelocity() const {
    return getBody() ? cpBodyGetVelocity(getBody()) : cpvzero;
}

void PhysicsObject::setVelocity(const cpVect& velocity) {
    const double limit = std::min(getVelocityLimit(), SpaceManager::kMostSpeed);
    if (getBody()) cpBodySetVelocity(getBody(), SpaceManager::withinReach(velocity, limit));
}

void PhysicsObject::activate() {
    if (getBody()) cpBodyActivate(getBody());
}

void PhysicsObject::resetForces() {
    if (!getBody()) return;
    cpBodySetForce(getBody(), cpvzero);
    cpBodySetTorque(getBody(), 0);
}

// The library moves a body before it updates (and limits) its velocity, so a change of velocity
// is limited at once: one step at an unlimited speed could carry the body through a wall.
// The library's local-point variants turn the vector with the body, so the world-point ones
// are used, at the body's position.
void PhysicsObject::applyForce(const cpVect& force) {
    cpBody* body = getBody();
    if (!body) return;
    const cpVect most =
        SpaceManager::withinReach(force, cpBodyGetMass(body) * SpaceManager::kMostAcceleration);
    cpBodyApplyForceAtWorldPoint(body, most, cpBodyGetPosition(body));
}

void PhysicsObject::applyImpulse(const cpVect& impulse) {
    cpBody* body = getBody();
    if (!body) return;
    const cpVect most =
        SpaceManager::withinReach(impulse, cpBodyGetMass(body) * SpaceManager::kMostSpeed);
    cpBodyApplyImpulseAtWorldPoint(body, most, cpBodyGetPosition(body));
    setVelocity(getVelocity());
}
