#pragma once

#include "engine/base/delegate_slot.h"

namespace stage18 {

class MonsterDelegate : public engine::LeavingDelegate {
  public:
    // The monster reached its place around the hero.
    virtual void monsterArrive() = 0;
    // The monster finished one step of its wandering about that place.
    virtual void monsterAttack() = 0;
    virtual ~MonsterDelegate() = default;
};

}  // namespace stage18
