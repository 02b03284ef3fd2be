/*
 * Clears the stage on the frame that finds phase 2 during play; otherwise Game::update runs.
 */
#include "game/stages/stage00.h"

bool Stage00::init(GameProc* host) {
    return Game::init(host, 0);
}

void Stage00::update(float dt) {
    if (state == kStatePlaying && phase == kSolvedPhase) {
        setState(kStateCleared);
    } else {
        Game::update(dt);
    }
}
