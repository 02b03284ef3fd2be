/*
 * Cuts one row hero from the sheet, with the anchor at 19 of his 62 points.
 */
#include "game/stages/stage20/hero.h"

#include "game/stages/stage20/sheet.h"

namespace stage20 {

Hero* Hero::create() {
    return engine::create<Hero>();
}

bool Hero::init() {
    if (!initWithFile(kSheet, kRect)) return false;
    setAnchorPoint({19.0f / 62.0f, 0.5f});
    return true;
}

}  // namespace stage20
