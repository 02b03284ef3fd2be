#pragma once

#include "engine/scene/scene.h"

// The title screen; built anew whenever a screen returns to the title.
class TitleScene : public engine::Scene {
  public:
    static TitleScene* create();
    bool init() override;
};
