/*
 * Cuts the hero from his stage's sheet and, on defeat, moves the rectangle to the fallen picture
 * on the same sheet.
 */
#include "game/stages/hero.h"

#include "engine/audio/sound_engine.h"
#include "game/stages/hero_images.h"
#include "game/util/sound_names.h"

bool Hero::init(int stageIndex) {
    engine::Rect rect;
    if (!heroImageRect(stageIndex, rect)) return false;
    return initWithFile(files[stageIndex], rect);
}

void Hero::die() {
    engine::SoundEngine::shared().playEffect(se_hero_down, false);
    setTextureRect(kFallenRect);
}
