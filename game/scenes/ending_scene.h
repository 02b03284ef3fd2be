#pragma once

#include "engine/scene/scene.h"

// Shown after stage 40, once: building it sets the save flag that keeps it from showing again.
class EndingScene : public engine::Scene {
  public:
    // The save flag, true once the ending has been built.
    static constexpr const char* kShownKey = "ending40";

    static EndingScene* create();
    bool init() override;
};
