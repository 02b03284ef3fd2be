#pragma once

#include "engine/scene/sprite.h"
#include "game/ui/animation_helper.h"

// A short flash where something was hit: two pictures of 1/6 s each, then it removes itself.
// Made by create(); the stage positions it at the point of the hit.
class HitEffect : public engine::Sprite {
  public:
    static HitEffect* create();

    using engine::Sprite::init;
    bool init() override;
    void update(float dt) override;

  private:
    AnimationHelper anim_{this};
};
