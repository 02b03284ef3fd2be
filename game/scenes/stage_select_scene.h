#pragma once

#include "engine/scene/scene.h"
#include "game/framework/run_state.h"

// The two pages of stage buttons.
class StageSelectScene : public engine::Scene {
  public:
    static StageSelectScene* create();
    bool init() override;

    // The stage index the stage host builds next, and the page this screen opens on (0-39).
    inline static int& lastStageSelect = RunState::lastStageSelect;
};
