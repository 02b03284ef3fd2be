#pragma once

#include "game/stages/common/stage00.h"

// Stage 9 is not written yet: the skeleton with its own name plate.
class Stage9 : public Stage00 {
  public:
    using Stage00::init;
    bool init(GameProc* host) override { return Stage00::init(host, 8); }
};
