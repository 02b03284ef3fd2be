/*
 * Shows a stage's standing hero, with a rectangle of its own for the stage at kGiantStageIndex.
 */
#include "game/stages/hero_sprite.h"

#include "game/stages/hero_images.h"

bool HeroSprite::init(int stageIndex) {
    engine::Rect rect;
    if (!heroImageRect(stageIndex, rect)) return false;
    if (!initWithFile(files[stageIndex], rect)) return false;
    if (stageIndex == kGiantStageIndex) setTextureRect(kGiantSmallRect);
    return true;
}
