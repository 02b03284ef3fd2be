#pragma once

#include "game/framework/game.h"

// The skeleton every stage follows: no objects; it counts as solved once something moves its
// phase to 2 while it is played. Also stands in for a stage index whose stage is not written,
// through create<Stage00>(host, stageIndex).
class Stage00 : public Game {
  public:
    static constexpr int kSolvedPhase = 2;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
};
