#pragma once

#include "engine/scene/sprite.h"

namespace stage40 {

// A hero of the last stage's wall: a sprite that can take hits until its points run out.
class HeroBase : public engine::Sprite {
  public:
    virtual int getHP() const { return hp_; }
    virtual void setHP(int hp) { hp_ = hp; }
    // Takes `amount` off; false once nothing is left, the points then staying at 0.
    virtual bool damage(int amount);
    virtual bool isBig() const { return false; }

  private:
    int hp_ = 0;
};

}  // namespace stage40
