#pragma once

#include "engine/scene/sprite.h"
#include "game/heroes/hero_images.h"

// The hero of a stage as the dialogs show him: the giant of stage index 12 comes hero-sized.
// Made through create<HeroSprite>(stageIndex).
class HeroSprite : public engine::Sprite {
  public:
    static constexpr int kGiantStageIndex = 12;
    static constexpr engine::Rect kGiantSmallRect{264, 0, 56, 64};

    using engine::Sprite::init;
    // False for a stage index outside 0 to 39 or a sheet that cannot be loaded.
    virtual bool init(int stageIndex) {
        engine::Rect rect;
        if (!heroImageRect(stageIndex, rect)) return false;
        if (!initWithFile(files[stageIndex], rect)) return false;
        if (stageIndex == kGiantStageIndex) setTextureRect(kGiantSmallRect);
        return true;
    }
};
