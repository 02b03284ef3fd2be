#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch_node.h"

// The sky behind the beam duel: two 480-point tiles that scroll one to one with the track and
// repeat every 480 points, overlapping by half a point.
class Stage20BG : public engine::SpriteBatchNode {
  public:
    static constexpr float kTileWidth = 480;

    // Autoreleased; null when the picture cannot be loaded.
    static Stage20BG* create();
    bool init() override;
    // `offset`: the track's displacement from its rest position, in points.
    void setOffset(const engine::Point& offset);

  private:
    engine::Sprite* tiles_[2] = {nullptr, nullptr};
};
