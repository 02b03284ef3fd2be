#pragma once

#include "game/physics/physics_object.h"

// One of the small heroes of stage 24: a circle that keeps its sprite upright while it rolls.
// Made by create<PhysicsHero24>(manager).
class PhysicsHero24 : public PhysicsObject {
  public:
    using PhysicsObject::init;
    virtual bool init(SpaceManager* manager);
};
