#include "game/physics/space_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_sprite.h"

namespace {
constexpr cpVect kDefaultGravity{0, -98};
constexpr double kSleepTimeThreshold = 0.4;
constexpr double kFarBeyondReach = 1e100;

template <class T>
void collectInto(T* item, void* list) {
    static_cast<std::vector<T*>*>(list)->push_back(item);
}
}  // namespace

bool SpaceManager::init() {
    return init(20, 50);
}

bool SpaceManager::init(int cellSize, int count) {
    engine::silenceChipmunkBanner();
    cpSpace* space = cpSpaceNew();
    if (!space || !init(space)) return false;
    cpSpaceUseSpatialHash(space, cellSize, count);
    return true;
}

bool SpaceManager::init(cpSpace* space) {
    if (!space) return false;
    space_ = space;
    cpSpaceSetUserData(space_, this);
    cpSpaceSetGravity(space_, kDefaultGravity);
    cpSpaceSetSleepTimeThreshold(space_, kSleepTimeThreshold);
    steps_ = 2;
    topWall_ = bottomWall_ = rightWall_ = leftWall_ = nullptr;
    rehashStaticEveryStep_ = false;
    cleanupBodyDependencies_ = true;
    iterateFunc_ = nullptr;
    constantDt_ = 0;
    timeAccumulator_ = 0;
    return true;
}

void SpaceManager::setSpace(cpSpace* space) {
    space_ = space;
    if (space_) cpSpaceSetUserData(space_, this);
}

SpaceManager::~SpaceManager() {
    if (space_) freeWorld();
}

cpVect SpaceManager::getGravity() const {
    return space_ ? cpSpaceGetGravity(space_) : cpvzero;
}

void SpaceManager::setGravity(const cpVect& gravity) {
    if (space_) cpSpaceSetGravity(space_, withinReach(gravity, kMostAcceleration));
}

cpVect SpaceManager::withinReach(const cpVect& v, double most) {
    if (std::isnan(v.x) || std::isnan(v.y)) return cpvzero;
    // Past this only the direction is of use: the squared length is no longer finite.
    const double largest = std::max(std::fabs(v.x), std::fabs(v.y));
    if (largest > kFarBeyondReach) {
        const cpVect direction = std::isinf(largest)
                                     ? cpv(std::isinf(v.x) ? std::copysign(1.0, v.x) : 0,
                                           std::isinf(v.y) ? std::copysign(1.0, v.y) : 0)
                                     : cpvmult(v, 1 / largest);
        return cpvmult(cpvnormalize(direction), most);
    }
    return cpvclamp(v, most);
}

double SpaceManager::getDamping() const {
    return space_ ? cpSpaceGetDamping(space_) : 1;
}

void SpaceManager::setDamping(double damping) {
    if (space_) cpSpaceSetDamping(space_, damping);
}

cpBody* SpaceManager::getStaticBody() const {
    return space_ ? cpSpaceGetStaticBody(space_) : nullptr;
}

bool SpaceManager::getIsSpaceLocked() const {
    return isLocked();
}

void SpaceManager::step(double dt) {
    // A frame time that is not a finite, non-negative number would never drain the accumulator.
    if (!space_ || isLocked() || !std::isfinite(dt) || dt < 0) return;
    if (rehashStaticEveryStep_) cpSpaceReindexStatic(space_);
    lastDt_ = dt;
    if (constantDt_ > 0) {
        timeAccumulator_ += dt;
        while (timeAccumulator_ >= constantDt_) {
            runSteps(constantDt_);
            timeAccumulator_ -= constantDt_;
        }
        if (!(timeAccumulator_ > 0)) timeAccumulator_ = 0;
    } else {
        runSteps(dt);
    }
    // The steps' deferred work, which may name them, is done.
    retired_.clear();
    if (iterateFunc_) iterateFunc_(space_, eachFunc_);
}

void SpaceManager::runSteps(double dt) {
    const int count = steps_ > 0 ? steps_ : 1;
    for (int i = 0; i < count; ++i) cpSpaceStep(space_, dt / count);
}

// The library leaves everything a world holds to its owner; it touches its bodies while it is
// freed, so all of them leave the world before anything is freed. Removing a shape that touches
// another reports the contact as separating; the owner of the callbacks may be half destroyed
// by now, so the callbacks are muted first.
void SpaceManager::freeWorld() {
    muteCollisionCallbacks();
    for (cpShape* wall : {bottomWall_, leftWall_, rightWall_, topWall_}) {
        if (wall) removeAndFreeShape(wall);
    }
    std::vector<cpConstraint*> constraints;
    cpSpaceEachConstraint(space_, collectInto<cpConstraint>, &constraints);
    for (cpConstraint* constraint : constraints) removeConstraintNow(constraint, true);

    std::vector<cpShape*> shapes;
    cpSpaceEachShape(space_, collectInto<cpShape>, &shapes);
    std::vector<cpBody*> bodiesOutsideTheWorld;
    for (cpShape* shape : shapes) {
        cpBody* body = cpShapeGetBody(shape);
        cpSpaceRemoveShape(space_, shape);
        cpShapeFree(shape);
        if (body == cpSpaceGetStaticBody(space_) || cpSpaceContainsBody(space_, body)) continue;
        if (shapesOnBody(body) == 0) bodiesOutsideTheWorld.push_back(body);
    }
    for (cpBody* body : bodiesOutsideTheWorld) cpBodyFree(body);

    std::vector<cpBody*> bodies;
    cpSpaceEachBody(space_, collectInto<cpBody>, &bodies);
    for (cpBody* body : bodies) {
        cpSpaceRemoveBody(space_, body);
        cpBodyFree(body);
    }
    velocityLimits_.clear();
    cpSpaceFree(space_);
    space_ = nullptr;
}
