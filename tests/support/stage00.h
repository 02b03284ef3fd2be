#pragma once

#include "game/framework/game.h"

// A stage with nothing in it, for the tests of the stage base: it counts as solved once the test
// moves its phase to 2 while it is played. Built with any stage index, it shows that stage's
// name plate, hero name and result texts.
class Stage00 : public Game {
  public:
    static constexpr int kSolvedPhase = 2;

    using Game::init;
    virtual bool init(GameProc* host) { return init(host, 0); }
    bool init(GameProc* host, int stageIndex) override { return Game::init(host, stageIndex); }
    void update(float dt) override;
};
