/*
 * Reaching the solved phase while playing clears the stage instead of updating the base.
 */
#include "support/stage00.h"

void Stage00::update(float dt) {
    if (state == kStatePlaying && phase == kSolvedPhase) {
        setState(kStateCleared);
    } else {
        Game::update(dt);
    }
}
