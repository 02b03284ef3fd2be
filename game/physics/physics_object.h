#pragma once

#include <chipmunk/chipmunk.h>

#include <string>

#include "engine/physics/physics_sprite.h"

class SpaceManager;

// A sprite bound to a dynamic circle body made by a SpaceManager. It owns the body from init
// until onExit, which takes the body and its shapes out of the world (at the end of the step
// when called from a collision callback); after that it is a plain sprite and must not enter a
// scene again. While bound, the body's user data is this sprite. The manager must outlive it.
class PhysicsObject : public engine::PhysicsSprite {
  public:
    ~PhysicsObject() override;

    SpaceManager* getManager() const { return manager_; }

    void setPositionX(float x) override;
    void setPositionY(float y) override;
    void onExit() override;

    // Points per second; the body is slowed to it after each velocity update and whenever its
    // velocity is set or an impulse applied here. 0 holds it still.
    void setVelocityLimit(double limit);
    double getVelocityLimit() const;
    // Zero without a body.
    cpVect getVelocity() const;
    void setVelocity(const cpVect& velocity);
    // Wakes a sleeping body.
    void activate();
    // Clears the force and torque gathered for the next step.
    void resetForces();
    // Both act at the body's centre, in world directions whatever the body's angle, and are
    // kept within what gives the body SpaceManager::kMostAcceleration and kMostSpeed.
    void applyForce(const cpVect& force);
    void applyImpulse(const cpVect& impulse);

  protected:
    struct Circle {
        const char* file;
        engine::Rect rect;
        double mass;
        double radius;
        double elasticity;
        double friction;
        bool ignoresBodyRotation;
    };
    // The shared set-up of the concrete objects: sprite, body at (0, 0), material, binding.
    bool initWithCircle(SpaceManager* manager, const Circle& circle);

  private:
    SpaceManager* manager_ = nullptr;
};
