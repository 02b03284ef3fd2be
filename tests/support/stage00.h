#pragma once

#include "game/framework/game.h"

// The skeleton every stage follows: no objects; it counts as solved once something moves its
// phase to 2 while it is played. A stage that is not written yet derives from it with its own
// stage index, so it shows that stage's name plate.
class Stage00 : public Game {
  public:
    static constexpr int kSolvedPhase = 2;

    using Game::init;
    virtual bool init(GameProc* host) { return init(host, 0); }
    bool init(GameProc* host, int stageIndex) override { return Game::init(host, stageIndex); }
    void update(float dt) override;
};
