/*
 * Takes hit points off a hero, stopping at zero, and reports whether he still stands.
 */
#include "game/stages/stage40_hero_base.h"

namespace stage40 {

bool HeroBase::damage(int amount) {
    hp_ -= amount;
    if (hp_ > 0) return true;
    hp_ = 0;
    return false;
}

}  // namespace stage40
