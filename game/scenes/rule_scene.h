#pragma once

#include "engine/scene/scene.h"

// The how-to-play picture. A tap leaves it, to the title or on into the chosen stage.
class RuleScene : public engine::Scene {
  public:
    static RuleScene* create();
    bool init() override;

    // Set by the opener: true leaves for the title, false for the stage host.
    inline static bool backToTitle = false;
};
