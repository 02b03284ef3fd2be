#pragma once

#include "engine/base/delegate_slot.h"

class Game;

// The stage host's side of a stage: told once when the stage's outcome is settled.
class GameDelegate : public engine::LeavingDelegate {
  public:
    virtual ~GameDelegate() = default;
    virtual void gameFinishGameClear(Game* game, bool skipResult) = 0;
    virtual void gameFinishGameOver(Game* game, bool skipResult) = 0;
    // The player left the stage for the stage select through its back button.
    virtual void gameBackToStageSelect(Game* game) = 0;
};
