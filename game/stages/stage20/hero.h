#pragma once

#include "engine/scene/sprite.h"

namespace stage20 {

// One of the 998 ordinary heroes of the row, standing on the track with his feet at y 0.
class Hero : public engine::Sprite {
  public:
    static constexpr engine::Rect kRect{0, 0, 62, 64};

    // Autoreleased; null when the sheet cannot be loaded.
    static Hero* create();
    bool init() override;
};

}  // namespace stage20
