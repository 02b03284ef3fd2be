#pragma once

#include "engine/scene/sprite.h"

namespace stage20 {

// The bigger hero at the end of the row, who stops the beam and duels with it.
class SuperHero : public engine::Sprite {
  public:
    static constexpr engine::Rect kRect{72, 0, 120, 112};

    // Autoreleased; null when the sheet cannot be loaded.
    static SuperHero* create();
    bool init() override;
};

}  // namespace stage20
