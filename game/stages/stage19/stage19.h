#pragma once

#include "game/stages/common/stage00.h"

// Stage 19 is not written yet: the skeleton with its own name plate.
class Stage19 : public Stage00 {
  public:
    using Stage00::init;
    bool init(GameProc* host) override { return Stage00::init(host, 18); }
};
