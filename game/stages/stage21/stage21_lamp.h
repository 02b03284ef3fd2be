#pragma once

#include "engine/scene/sprite.h"
#include "game/util/state_holder.h"

// One lamp of stage 21's row: lit by its button, it goes out by itself 0.75 s later unless it
// is lit for good. Made by create().
class Stage21Lamp : public engine::Sprite, public StateHolder {
  public:
    static constexpr int kStateOff = 0;
    static constexpr int kStateLit = 1;
    static constexpr int kStateLitForGood = 2;
    static constexpr float kLitSeconds = 0.75f;
    static constexpr engine::Rect kOffRect{64, 56, 8, 8};
    static constexpr engine::Rect kLitRect{80, 56, 8, 8};

    static Stage21Lamp* create();

    using engine::Sprite::init;
    bool init() override;
    void update(float dt) override;

    // Lit for kLitSeconds from now, also when it was lit already.
    void light();
    void lightForGood();
};
