#pragma once

#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "game/effects/fire_effect.h"
#include "game/ui/animation_helper.h"

// One flame, looping through the three pictures of its kind every 1/4 s. Its texture is the
// kind's sheet (the FireEffect's batch texture); the anchor is the middle of its base.
class FireSprite : public engine::Sprite {
  public:
    // Autoreleased; null when `kind` is not a kind of fire or `texture` is null.
    static FireSprite* create(engine::Texture* texture, FireEffect::eFire kind);

    using engine::Sprite::init;
    virtual bool init(engine::Texture* texture, FireEffect::eFire kind);
    void update(float dt) override;

    FireEffect::eFire getKind() const { return kind_; }
    // The sheet the kind's pictures are cut from.
    static const char* imageFile(FireEffect::eFire kind);

  private:
    AnimationHelper anim_{this};
    FireEffect::eFire kind_ = FireEffect::kFireStage4;
};
