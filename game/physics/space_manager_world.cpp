/*
 * Adds and removes bodies, shapes and constraints, looks up what hangs on a body, casts rays,
 * refreshes the spatial index and caps speeds. A call that adds or removes one object acts at once
 * through a private Now method or, while the world is locked, queues that method to run after the
 * step. Removal cascades: a body's last shape takes the body along, and freeing a body can free
 * its constraints. The velocity callback reads the speed limits from a map keyed by body.
 */
#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/base/log.h"
#include "game/physics/space_manager.h"

namespace {
bool isStatic(cpBody* body) {
    return cpBodyGetType(body) == CP_BODY_TYPE_STATIC;
}

// Callers loop over a copy of the body's list, so they can remove items as they go.
template <class T>
void collectFromBody(cpBody*, T* item, void* list) {
    static_cast<std::vector<T*>*>(list)->push_back(item);
}
}  // namespace

// The library's post-step callbacks: key is the object, data the manager.
struct SpaceManager::Deferred {
    static SpaceManager* manager(void* data) { return static_cast<SpaceManager*>(data); }
    static void addBody(cpSpace*, void* key, void* data) {
        manager(data)->addBodyNow(static_cast<cpBody*>(key));
    }
    static void addShape(cpSpace*, void* key, void* data) {
        manager(data)->addShapeNow(static_cast<cpShape*>(key));
    }
    static void removeShape(cpSpace*, void* key, void* data) {
        manager(data)->removeShapeNow(static_cast<cpShape*>(key), false);
    }
    static void removeAndFreeShape(cpSpace*, void* key, void* data) {
        manager(data)->removeShapeNow(static_cast<cpShape*>(key), true);
    }
    static void removeBody(cpSpace*, void* key, void* data) {
        manager(data)->removeBodyNow(static_cast<cpBody*>(key), false);
    }
    static void removeAndFreeBody(cpSpace*, void* key, void* data) {
        manager(data)->removeBodyNow(static_cast<cpBody*>(key), true);
    }
    static void removeConstraint(cpSpace*, void* key, void* data) {
        manager(data)->removeConstraintNow(static_cast<cpConstraint*>(key), false);
    }
    static void removeAndFreeConstraint(cpSpace*, void* key, void* data) {
        manager(data)->removeConstraintNow(static_cast<cpConstraint*>(key), true);
    }
    // Runs inside the library's step, for every dynamic body the manager added. Setting a
    // velocity wakes the body, so one without a limit of its own is only touched when it goes
    // too fast: at rest it may fall asleep.
    static void limitedVelocity(cpBody* body, cpVect gravity, cpFloat damping, cpFloat dt) {
        cpBodyUpdateVelocity(body, gravity, damping, dt);
        const auto* self =
            static_cast<const SpaceManager*>(cpSpaceGetUserData(cpBodyGetSpace(body)));
        const double own = self ? self->getVelocityLimit(body) : INFINITY;
        const cpVect velocity = cpBodyGetVelocity(body);
        // The smaller limit wins: with a limit of 300, a velocity of (300, 400), length 500,
        // becomes (180, 240); with none, 20000 along x becomes 16384.
        const cpVect limited = withinReach(velocity, std::min(own, kMostSpeed));
        if (!std::isinf(own) || !cpveql(limited, velocity)) cpBodySetVelocity(body, limited);
    }
};

// The library keeps one post-step call per key, so the first request for an object in a step wins:
// removeShape() and then removeAndFreeShape() removes the shape without freeing it. The object
// must stay alive until the step ends.
void SpaceManager::defer(cpPostStepFunc func, void* key) {
    cpSpaceAddPostStepCallback(space_, func, key, this);
}

void SpaceManager::addBody(cpBody* body) {
    if (!space_ || !body) return;
    if (isLocked()) return defer(Deferred::addBody, body);
    addBodyNow(body);
}

// Installing the velocity function, in place of the body's own, is what brings it under the speed
// cap. The library aborts on a body added twice, so one already in a world is left alone.
void SpaceManager::addBodyNow(cpBody* body) {
    if (isStatic(body) || cpBodyGetSpace(body)) return;
    cpBodySetVelocityUpdateFunc(body, Deferred::limitedVelocity);
    cpSpaceAddBody(space_, body);
}

void SpaceManager::addShape(cpShape* shape) {
    if (!space_ || !shape) return;
    if (isLocked()) return defer(Deferred::addShape, shape);
    addShapeNow(shape);
}

// The library aborts on a shape added twice, so a shape already in a world is left there.
void SpaceManager::addShapeNow(cpShape* shape) {
    if (cpShapeGetSpace(shape)) return;
    cpSpaceAddShape(space_, shape);
}

void SpaceManager::removeShape(cpShape* shape) {
    if (!space_ || !shape) return;
    if (isLocked()) return defer(Deferred::removeShape, shape);
    removeShapeNow(shape, false);
}

void SpaceManager::removeAndFreeShape(cpShape* shape) {
    if (!space_ || !shape) return;
    if (isLocked()) return defer(Deferred::removeAndFreeShape, shape);
    removeShapeNow(shape, true);
}

// The shape leaves the world first so that the count no longer includes it. With two shapes on a
// body, the first removal leaves 1 and the body stays; the second leaves 0 and the body goes too,
// freed only if the shape is.
void SpaceManager::removeShapeNow(cpShape* shape, bool free) {
    cpBody* body = cpShapeGetBody(shape);
    if (cpSpaceContainsShape(space_, shape)) cpSpaceRemoveShape(space_, shape);
    if (body && body != cpSpaceGetStaticBody(space_) && shapesOnBody(body) == 0) {
        removeBodyNow(body, free);
    }
    if (!free) return;
    forgetWall(shape);
    cpShapeFree(shape);
}

// A freed wall left in its slot would be freed again by freeWorld(). A wall that is only removed
// keeps its slot.
void SpaceManager::forgetWall(cpShape* shape) {
    for (cpShape** wall : {&topWall_, &bottomWall_, &rightWall_, &leftWall_}) {
        if (*wall == shape) *wall = nullptr;
    }
}

void SpaceManager::removeBody(cpBody* body) {
    if (!space_ || !body) return;
    if (isLocked()) return defer(Deferred::removeBody, body);
    removeBodyNow(body, false);
}

void SpaceManager::removeAndFreeBody(cpBody* body) {
    if (!space_ || !body) return;
    if (isLocked()) return defer(Deferred::removeAndFreeBody, body);
    removeBodyNow(body, true);
}

void SpaceManager::removeBodyNow(cpBody* body, bool free) {
    if (body == cpSpaceGetStaticBody(space_)) return;
    if (cpSpaceContainsBody(space_, body)) cpSpaceRemoveBody(space_, body);
    if (!free) return;
    // Shapes in the world point to their body, so freeing it now would leave them dangling. The
    // body itself has already left the world.
    if (shapesOnBody(body) != 0) {
        assert(!"SpaceManager: remove a body's shapes (removeAndFreeShape) before freeing it");
        engine::logWarning("SpaceManager: a body with shapes in the world was not freed");
        return;
    }
    // Constraints refer to the body, so they must go while it still exists.
    if (cleanupBodyDependencies_) removeAndFreeConstraintsOnBody(body);
    // A later body allocated at the same address would inherit this limit. A body removed without
    // being freed keeps its limit.
    velocityLimits_.erase(body);
    cpBodyFree(body);
}

// Inside a step the constraint is still in the world on return, so the caller must not free it
// before the step ends.
cpConstraint* SpaceManager::removeConstraint(cpConstraint* constraint) {
    if (!space_ || !constraint) return constraint;
    if (isLocked()) {
        defer(Deferred::removeConstraint, constraint);
    } else {
        removeConstraintNow(constraint, false);
    }
    return constraint;
}

void SpaceManager::removeAndFreeConstraint(cpConstraint* constraint) {
    if (!space_ || !constraint) return;
    if (isLocked()) return defer(Deferred::removeAndFreeConstraint, constraint);
    removeConstraintNow(constraint, true);
}

void SpaceManager::removeConstraintNow(cpConstraint* constraint, bool free) {
    if (cpSpaceContainsConstraint(space_, constraint)) cpSpaceRemoveConstraint(space_, constraint);
    if (free) cpConstraintFree(constraint);
}

void SpaceManager::removeAndFreeConstraintsOnBody(cpBody* body) {
    for (cpConstraint* constraint : getConstraintsOnBody(body)) removeAndFreeConstraint(constraint);
}

int SpaceManager::shapesOnBody(cpBody* body) const {
    return static_cast<int>(getShapesOnBody(body).size());
}

// The library lists only shapes that were added to a world; one created but not yet added is not
// counted.
std::vector<cpShape*> SpaceManager::getShapesOnBody(cpBody* body) const {
    std::vector<cpShape*> shapes;
    if (body) cpBodyEachShape(body, collectFromBody<cpShape>, &shapes);
    return shapes;
}

std::vector<cpConstraint*> SpaceManager::getConstraintsOnBody(cpBody* body) const {
    std::vector<cpConstraint*> constraints;
    if (body) cpBodyEachConstraint(body, collectFromBody<cpConstraint>, &constraints);
    return constraints;
}

cpShape* SpaceManager::getShapeFromRayCastSegment(const cpVect& start, const cpVect& end,
                                                  unsigned int layers, unsigned int group,
                                                  cpSegmentQueryInfo* out) const {
    if (!space_) return nullptr;
    // Layers serve as both categories and mask, so a shape must match in both: layers 2 can hit a
    // shape with categories 3 and mask 2, but not one with categories 1.
    const cpShapeFilter filter = cpShapeFilterNew(group, layers, layers);
    return cpSpaceSegmentQueryFirst(space_, start, end, 0, filter, out);
}

cpShape* SpaceManager::getShapeFromRayCastSegment(const cpVect& start, const cpVect& end) const {
    if (!space_) return nullptr;
    return cpSpaceSegmentQueryFirst(space_, start, end, 0, CP_SHAPE_FILTER_ALL, nullptr);
}

// Bodies are gathered first because the library locks the world while walking them and aborts on
// reindexing under that lock.
void SpaceManager::rehashActiveShapes() {
    if (!space_ || isLocked()) return;
    std::vector<cpBody*> bodies;
    cpSpaceEachBody(
        space_,
        [](cpBody* body, void* list) { static_cast<std::vector<cpBody*>*>(list)->push_back(body); },
        &bodies);
    for (cpBody* body : bodies) {
        for (cpShape* shape : getShapesOnBody(body)) cpShapeCacheBB(shape);
        cpSpaceReindexShapesForBody(space_, body);
    }
}

void SpaceManager::rehashStaticShapes() {
    if (space_ && !isLocked()) cpSpaceReindexStatic(space_);
}

void SpaceManager::rehashShape(cpShape* shape) {
    if (space_ && shape && !isLocked() && cpSpaceContainsShape(space_, shape)) {
        cpSpaceReindexShape(space_, shape);
    }
}

// Negative limits, minus infinity included, are stored as 0. Lifting a limit leaves the velocity
// function installed, so kMostSpeed still applies.
void SpaceManager::setVelocityLimit(cpBody* body, double limit) {
    if (!body || std::isnan(limit)) return;
    if (std::isinf(limit) && limit > 0) {
        velocityLimits_.erase(body);
        return;
    }
    velocityLimits_[body] = limit < 0 ? 0 : limit;
    cpBodySetVelocityUpdateFunc(body, Deferred::limitedVelocity);
}

double SpaceManager::getVelocityLimit(cpBody* body) const {
    const auto found = velocityLimits_.find(body);
    return found == velocityLimits_.end() ? INFINITY : found->second;
}
