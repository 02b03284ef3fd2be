#pragma once

#include "game/physics/physics_object.h"

namespace stage16 {

// The thrown knife of stage 16: a bouncy, frictionless circle whose sprite turns with its body
// and spins faster the faster it flies. Made by create<Knife>(manager).
class Knife : public PhysicsObject {
  public:
    // Degrees of spin per point travelled.
    static constexpr float kSpinPerPoint = 5;

    using PhysicsObject::init;
    virtual bool init(SpaceManager* manager);
    void update(float dt) override;
};

}  // namespace stage16
