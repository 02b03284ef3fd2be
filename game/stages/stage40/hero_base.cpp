/*
 * Counts a hero's points down and reports whether any remain.
 */
#include "game/stages/stage40/hero_base.h"

namespace stage40 {

bool HeroBase::damage(int amount) {
    hp_ -= amount;
    if (hp_ > 0) return true;
    hp_ = 0;
    return false;
}

}  // namespace stage40
