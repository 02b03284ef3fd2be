#pragma once

#include "engine/scene/scene.h"
#include "game/framework/run_state.h"

class Game;
class GameSceneImp;

// The scene in which one stage is played: the stage in StageSelectScene::lastStageSelect at the
// moment of creation.
class GameScene : public engine::Scene {
  public:
    // Null when the stage cannot be built.
    static GameScene* create();
    bool init() override;

    GameSceneImp* getImp() const { return imp_; }
    // The stage being played; null only while the scene is being built.
    Game* getGame() const;

    // A time-attack run is in progress.
    inline static bool& isTimeAttacking = RunState::isTimeAttacking;
    // The run's total so far, in seconds; the stages add to it while they are played.
    inline static double& timeAttackTime = RunState::timeAttackTime;

  private:
    GameSceneImp* imp_ = nullptr;
};
