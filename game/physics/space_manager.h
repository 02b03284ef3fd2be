#pragma once

#include <chipmunk/chipmunk.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/geometry.h"
#include "game/physics/collision_moment.h"

// One rigid-body world with the game's defaults: fixed-rate stepping, circle and segment bodies,
// static containment walls, collision callbacks between collision types, and adding and removal
// that is deferred to the end of the step while the world is stepping (inside a callback).
// A mass of infinity asks for a static body; static bodies are never added to the world, only
// their shapes. Main thread only. Destroying the manager frees everything still in the world
// without calling any collision callback.
class SpaceManager {
  public:
    // Non-zero: process the contact (Begin and PreSolve only).
    using CollisionFunction = std::function<int(CollisionMoment, cpArbiter*, cpSpace*)>;
    using EachFunc = void (*)(void*, void*);
    using IterateFunc = void (*)(cpSpace*, EachFunc);

    // One registered collision callback; its address is the library's user data for the pair.
    struct SmgrInvocation {
        unsigned int typeA = 0;
        unsigned int typeB = 0;
        CollisionFunction function;
    };

    // What a hand and a sensor can give; the world never takes more, however wild its input (a
    // script, a faulty sensor): the library aborts on a velocity that is not a number, and
    // steps for ever through bodies flung beyond its reach. A fast flick is about 3 m/s, some
    // 16,000 points a second on a phone's screen; a hard shake about 16 g, which the stages turn
    // into at most 16,000 points per second squared.
    static constexpr double kMostSpeed = 16384;
    static constexpr double kMostAcceleration = 16384;
    // `v` no longer than `most`, in its own direction (an infinite one along its infinite
    // components); a vector that is not a number is none.
    static cpVect withinReach(const cpVect& v, double most);

    SpaceManager() = default;
    SpaceManager(const SpaceManager&) = delete;
    SpaceManager& operator=(const SpaceManager&) = delete;
    virtual ~SpaceManager();

    // A new world with a spatial hash of 20-point cells for about 50 shapes.
    bool init();
    bool init(int cellSize, int count);
    // Adopts `space` (owned from now on): gravity (0, -98), bodies sleep after 0.4 s at rest,
    // two sub-steps, no constant step.
    bool init(cpSpace* space);

    virtual cpSpace* getSpace() const { return space_; }
    // Adopts `space`; the previous world is not freed.
    virtual void setSpace(cpSpace* space);
    virtual cpShape* getTopWall() const { return topWall_; }
    virtual void setTopWall(cpShape* wall) { topWall_ = wall; }
    virtual cpShape* getBottomWall() const { return bottomWall_; }
    virtual void setBottomWall(cpShape* wall) { bottomWall_ = wall; }
    virtual cpShape* getRightWall() const { return rightWall_; }
    virtual void setRightWall(cpShape* wall) { rightWall_ = wall; }
    virtual cpShape* getLeftWall() const { return leftWall_; }
    virtual void setLeftWall(cpShape* wall) { leftWall_ = wall; }
    // Sub-steps per step; values below 1 count as 1.
    virtual int getSteps() const { return steps_; }
    virtual void setSteps(int steps) { steps_ = steps; }
    // Seconds passed to the last step().
    virtual double getLastDt() const { return lastDt_; }
    virtual cpVect getGravity() const;
    // Kept within kMostAcceleration.
    virtual void setGravity(const cpVect& gravity);
    virtual double getDamping() const;
    virtual void setDamping(double damping);
    virtual bool getRehashStaticEveryStep() const { return rehashStaticEveryStep_; }
    virtual void setRehashStaticEveryStep(bool rehash) { rehashStaticEveryStep_ = rehash; }
    virtual IterateFunc getIterateFunc() const { return iterateFunc_; }
    // Called with the world and the each-function after every step().
    virtual void setIterateFunc(IterateFunc func) { iterateFunc_ = func; }
    virtual EachFunc getEachFunc() const { return eachFunc_; }
    virtual void setEachFunc(EachFunc func) { eachFunc_ = func; }
    // The world's own static body; null without a world.
    virtual cpBody* getStaticBody() const;
    // True while the world is inside a step, that is inside a collision callback.
    virtual bool getIsSpaceLocked() const;
    virtual double getConstantDt() const { return constantDt_; }
    // Seconds per step; 0 steps by each frame's dt instead. Negative values count as 0.
    virtual void setConstantDt(double dt) { constantDt_ = dt; }
    virtual bool getCleanupBodyDependencies() const { return cleanupBodyDependencies_; }
    // Whether freeing a body also frees its constraints.
    virtual void setCleanupBodyDependencies(bool cleanup) { cleanupBodyDependencies_ = cleanup; }

    // Advances the world by `dt` seconds: by fixed steps of constantDt through an accumulator
    // when it is set, else by dt itself; each step in getSteps() equal sub-steps.
    void step(double dt);

    // --- Creation: each returns the new shape, with elasticity and friction 0.5, collision
    // type 0 and no user data. Mass INFINITY makes a static body.
    cpShape* addCircleAt(const cpVect& pos, double mass, double radius);
    cpShape* addCircleToBody(cpBody* body, double radius);
    cpShape* addCircleToBody(cpBody* body, double radius, const engine::Point& offset);
    // `a` and `b` are relative to `pos`.
    cpShape* addSegmentAt(const cpVect& pos, const cpVect& a, const cpVect& b, double mass,
                          double radius);
    cpShape* addSegmentAtWorldAnchor(const cpVect& from, const cpVect& to, double mass,
                                     double radius);
    cpShape* addSegmentToBody(cpBody* body, const cpVect& a, const cpVect& b, double radius);
    // Four static slabs along the lines of `rect`, whose width and height are taken as the right
    // and top coordinates; a thick radius puts their inner faces `radius` inside those lines.
    void addWindowContainmentWithFriction(double friction, double elasticity,
                                          const engine::Rect& rect, const cpVect& inset,
                                          double radius);
    void addWindowContainmentWithFriction(double friction, double elasticity,
                                          const engine::Size& size, const cpVect& inset,
                                          double radius);
    // Four static segments with the rect's origin as body position and in the end points.
    void addWall(double friction, double elasticity, const engine::Rect& rect, double radius);

    // --- Adding and removing: while locked, done at the end of the current step (one deferred
    // call per object per step). Removing what the world does not hold only skips the removal.
    void addBody(cpBody* body);
    // A shape already in the world is skipped.
    void addShape(cpShape* shape);
    // Removing a body's last shape also removes its body (and frees it with the shape).
    void removeShape(cpShape* shape);
    void removeAndFreeShape(cpShape* shape);
    void removeBody(cpBody* body);
    void removeAndFreeBody(cpBody* body);
    cpConstraint* removeConstraint(cpConstraint* constraint);
    void removeAndFreeConstraint(cpConstraint* constraint);
    void removeAndFreeConstraintsOnBody(cpBody* body);

    // --- Queries
    int shapesOnBody(cpBody* body) const;
    bool isBodyShared(cpBody* body) const { return shapesOnBody(body) != 0; }
    std::vector<cpShape*> getShapesOnBody(cpBody* body) const;
    std::vector<cpConstraint*> getConstraintsOnBody(cpBody* body) const;
    // The first shape on the segment; `layers` and `group` filter as the shapes' own do.
    cpShape* getShapeFromRayCastSegment(const cpVect& start, const cpVect& end, unsigned int layers,
                                        unsigned int group, cpSegmentQueryInfo* out) const;
    cpShape* getShapeFromRayCastSegment(const cpVect& start, const cpVect& end) const;
    void rehashActiveShapes();
    void rehashStaticShapes();
    void rehashShape(cpShape* shape);

    // --- Collision callbacks between collision types, in either order. `function` must not be
    // empty; an exception it throws is reported and goes no further, and the contact is then
    // processed. Registering a pair again replaces its earlier registration in the world.
    void addCollisionCallbackBetweenType(unsigned int typeA, unsigned int typeB,
                                         CollisionFunction function);
    // Only the listed moments call `function`; the others keep the library's defaults.
    void addCollisionCallbackBetweenType(unsigned int typeA, unsigned int typeB,
                                         CollisionFunction function,
                                         std::initializer_list<CollisionMoment> moments);
    void removeCollisionCallbackBetweenType(unsigned int typeA, unsigned int typeB);
    size_t getInvocationCount() const { return invocations_.size(); }

    // --- Speed limits: a dynamic body of this world moves at most `limit` points per second
    // after its velocity update (a limit of 0 holds it still), and never faster than kMostSpeed.
    // Infinity lifts the body's own limit.
    void setVelocityLimit(cpBody* body, double limit);
    double getVelocityLimit(cpBody* body) const;

  private:
    struct Deferred;
    friend struct Deferred;

    bool isLocked() const { return space_ && cpSpaceIsLocked(space_); }
    void defer(cpPostStepFunc func, void* key);
    void addBodyNow(cpBody* body);
    void addShapeNow(cpShape* shape);
    void removeShapeNow(cpShape* shape, bool free);
    void removeBodyNow(cpBody* body, bool free);
    void removeConstraintNow(cpConstraint* constraint, bool free);
    void removeInvocationNow(SmgrInvocation* invocation);
    // Hands every registered pair back to the library's defaults, so that no callback runs.
    void muteCollisionCallbacks();
    static void removeInvocationAfterStep(cpSpace* space, void* invocation, void* manager);
    void retireInvocation(SmgrInvocation* invocation);
    SmgrInvocation* findInvocation(unsigned int typeA, unsigned int typeB) const;
    void registerHandlers(SmgrInvocation* invocation,
                          std::initializer_list<CollisionMoment> moments);
    void runSteps(double dt);
    void setupDefaultShape(cpShape* shape);
    void forgetWall(cpShape* shape);
    void freeWorld();

    cpSpace* space_ = nullptr;
    cpShape* topWall_ = nullptr;
    cpShape* bottomWall_ = nullptr;
    cpShape* rightWall_ = nullptr;
    cpShape* leftWall_ = nullptr;
    int steps_ = 2;
    double lastDt_ = 0;
    bool rehashStaticEveryStep_ = false;
    IterateFunc iterateFunc_ = nullptr;
    EachFunc eachFunc_ = nullptr;
    double constantDt_ = 0;
    double timeAccumulator_ = 0;
    bool cleanupBodyDependencies_ = true;
    std::vector<std::shared_ptr<SmgrInvocation>> invocations_;
    // Replaced while the world was locked; freed at the end of step().
    std::vector<std::shared_ptr<SmgrInvocation>> retired_;
    std::unordered_map<cpBody*, double> velocityLimits_;
};
