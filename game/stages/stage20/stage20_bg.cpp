/*
 * Draws the sky as two tiles of one texture and places both anew on each setOffset() call.
 */
#include "game/stages/stage20/stage20_bg.h"

#include <cmath>

#include "engine/scene/sprite.h"

Stage20BG* Stage20BG::create() {
    return engine::create<Stage20BG>();
}

bool Stage20BG::init() {
    if (!initWithFile("mainbg_lv20.png", 2)) return false;
    for (engine::Sprite*& tile : tiles_) {
        tile = engine::Sprite::createWithTexture(getTexture(), {0, 0, kTileWidth, kTileWidth});
        if (!tile) return false;
        tile->setAnchorPoint({0, 0});
        addChild(tile);
    }
    setOffset({0, 0});
    return true;
}

void Stage20BG::setOffset(const engine::Point& offset) {
    // fmod keeps the offset's sign, which picks the side for the second tile: -500 puts the tiles
    // at -20 and 459.5, 500 at 20 and -459.5.
    const float a = std::fmod(offset.x, kTileWidth);
    tiles_[0]->setPosition(a, offset.y);
    const float second = offset.x >= 0 ? a - kTileWidth + 0.5f : a + kTileWidth - 0.5f;
    tiles_[1]->setPosition(second, offset.y);
}
