/*
 * Cuts the last hero of the row from the sheet, anchored at (33, 36) of his 120 by 112 points.
 */
#include "game/stages/stage20/super_hero.h"

#include "game/stages/stage20/sheet.h"

namespace stage20 {

SuperHero* SuperHero::create() {
    return engine::create<SuperHero>();
}

bool SuperHero::init() {
    if (!initWithFile(kSheet, kRect)) return false;
    setAnchorPoint({33.0f / 120.0f, 36.0f / 112.0f});
    return true;
}

}  // namespace stage20
