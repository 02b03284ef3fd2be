/*
 * Cuts the hero from his stage's sheet, checking the index through heroImageRect before it is used
 * on `files`.
 */
#include "game/stages/common/hero.h"

#include "game/heroes/hero_images.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

bool Hero::init(int stageIndex) {
    engine::Rect rect;
    if (!heroImageRect(stageIndex, rect)) return false;
    return initWithFile(files[stageIndex], rect);
}

void Hero::die() {
    playSound(se_hero_down);
    setTextureRect(kFallenRect);
}
