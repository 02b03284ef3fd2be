/*
 * Builds circle and segment shapes, the bodies that carry them and the four containment walls.
 * Creators that take a position make a body, place it, pass it to addBody() and end in the
 * matching creator for an existing body, which makes the shape, gives it the defaults and passes
 * it to addShape(). Both add calls defer themselves while the world is locked, so a shape made
 * inside a collision callback is returned before it joins the world. The wall builders use the
 * same segment path with infinite mass.
 */
#include <cmath>

#include "game/physics/space_manager.h"

namespace {
constexpr double kDefaultElasticity = 0.5;
constexpr double kDefaultFriction = 0.5;

// The library aborts on a body of infinite mass, so that case takes the static constructor and the
// computed moment is dropped.
cpBody* newBody(double mass, double moment) {
    return std::isinf(mass) ? cpBodyNewStatic() : cpBodyNew(mass, moment);
}

void setMaterial(cpShape* shape, double friction, double elasticity) {
    cpShapeSetFriction(shape, friction);
    cpShapeSetElasticity(shape, elasticity);
}
}  // namespace

void SpaceManager::setupDefaultShape(cpShape* shape) {
    setMaterial(shape, kDefaultFriction, kDefaultElasticity);
    cpShapeSetUserData(shape, nullptr);
    cpShapeSetCollisionType(shape, 0);
}

cpShape* SpaceManager::addCircleAt(const cpVect& pos, double mass, double radius) {
    // Equal inner and outer radii give mass times radius squared: mass 2 and radius 3 make a
    // moment of 18.
    cpBody* body = newBody(mass, cpMomentForCircle(mass, radius, radius, cpvzero));
    // The position must be set before the shape is added: adding caches the shape's bounds, and
    // stepping does not refresh those of static shapes.
    cpBodySetPosition(body, pos);
    addBody(body);
    return addCircleToBody(body, radius);
}

cpShape* SpaceManager::addCircleToBody(cpBody* body, double radius) {
    return addCircleToBody(body, radius, engine::Point{0, 0});
}

cpShape* SpaceManager::addCircleToBody(cpBody* body, double radius, const engine::Point& offset) {
    cpShape* shape = cpCircleShapeNew(body, radius, cpv(offset.x, offset.y));
    setupDefaultShape(shape);
    addShape(shape);
    return shape;
}

cpShape* SpaceManager::addSegmentAt(const cpVect& pos, const cpVect& a, const cpVect& b,
                                    double mass, double radius) {
    cpBody* body = newBody(mass, cpMomentForSegment(mass, a, b, 0));
    cpBodySetPosition(body, pos);
    addBody(body);
    return addSegmentToBody(body, a, b, radius);
}

cpShape* SpaceManager::addSegmentAtWorldAnchor(const cpVect& from, const cpVect& to, double mass,
                                               double radius) {
    // The body sits at the midpoint: from (0, 0) to (10, 0), half is (5, 0), the body is at (5, 0)
    // and the relative ends are (-5, 0) and (5, 0).
    const cpVect half = cpvmult(cpvsub(to, from), 0.5);
    return addSegmentAt(cpvadd(from, half), cpvneg(half), half, mass, radius);
}

cpShape* SpaceManager::addSegmentToBody(cpBody* body, const cpVect& a, const cpVect& b,
                                        double radius) {
    cpShape* shape = cpSegmentShapeNew(body, a, b, radius);
    setupDefaultShape(shape);
    addShape(shape);
    return shape;
}

void SpaceManager::addWindowContainmentWithFriction(double friction, double elasticity,
                                                    const engine::Rect& rect, const cpVect& inset,
                                                    double radius) {
    const double left = rect.origin.x + inset.x;
    const double bottom = rect.origin.y + inset.y;
    // Origin (10, 10), size 100 by 200 and inset (5, 5) give left 15, bottom 15, right 95 and top
    // 195.
    const double right = rect.size.width - inset.x;
    const double top = rect.size.height - inset.y;
    const cpVect bottomLeft{left, bottom};
    const cpVect bottomRight{right, bottom};
    const cpVect topLeft{left, top};
    const cpVect topRight{right, top};
    bottomWall_ = addSegmentAtWorldAnchor(bottomLeft, bottomRight, INFINITY, radius);
    topWall_ = addSegmentAtWorldAnchor(topLeft, topRight, INFINITY, radius);
    leftWall_ = addSegmentAtWorldAnchor(bottomLeft, topLeft, INFINITY, radius);
    rightWall_ = addSegmentAtWorldAnchor(bottomRight, topRight, INFINITY, radius);
    for (cpShape* wall : {bottomWall_, topWall_, leftWall_, rightWall_}) {
        setMaterial(wall, friction, elasticity);
    }
}

void SpaceManager::addWindowContainmentWithFriction(double friction, double elasticity,
                                                    const engine::Size& size, const cpVect& inset,
                                                    double radius) {
    addWindowContainmentWithFriction(friction, elasticity, engine::Rect{{0, 0}, size}, inset,
                                     radius);
}

void SpaceManager::addWall(double friction, double elasticity, const engine::Rect& rect,
                           double radius) {
    const double x = rect.origin.x;
    const double y = rect.origin.y;
    const double w = rect.size.width;
    const double h = rect.size.height;
    const cpVect at{x, y};
    // The ends are relative to the body, so the origin counts twice: origin (10, 20) and width 100
    // put the bottom wall from (20, 40) to (120, 40).
    bottomWall_ = addSegmentAt(at, cpv(x, y), cpv(x + w, y), INFINITY, radius);
    topWall_ = addSegmentAt(at, cpv(x, y + h), cpv(x + w, y + h), INFINITY, radius);
    leftWall_ = addSegmentAt(at, cpv(x, y), cpv(x, y + h), INFINITY, radius);
    rightWall_ = addSegmentAt(at, cpv(x + w, y), cpv(x + w, y + h), INFINITY, radius);
    for (cpShape* wall : {bottomWall_, topWall_, leftWall_, rightWall_}) {
        setMaterial(wall, friction, elasticity);
    }
}
