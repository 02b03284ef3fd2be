#pragma once

#include "game/physics/physics_object.h"

// The rock of stage 35: a frictionless circle that keeps its sprite upright while it rolls.
// Made by create<PhysicsRock35>(manager).
class PhysicsRock35 : public PhysicsObject {
  public:
    using PhysicsObject::init;
    virtual bool init(SpaceManager* manager);
};
