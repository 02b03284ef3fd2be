#pragma once

#include "engine/scene/sprite.h"

// A stage's hero, cut from the stage's object sheet. Made through create<Hero>(stageIndex).
class Hero : public engine::Sprite {
  public:
    static constexpr engine::Rect kFallenRect{64, 0, 56, 64};

    using engine::Sprite::init;
    // False for a stage index outside 0 to 39 or a sheet that cannot be loaded.
    virtual bool init(int stageIndex);
    // Plays se_hero_down and shows the fallen hero.
    virtual void die();
};
