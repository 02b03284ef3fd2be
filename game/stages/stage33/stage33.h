#pragma once

#include "game/framework/game.h"

namespace engine {
class Sprite;
}  // namespace engine

// Stage 33, "タルの中の勇者": the hero sits in a barrel. With the sword (item 2) selected, a tap
// on the barrel thrusts it in and he shoots out of the barrel and off the top of the screen.
class Stage33 : public Game {
  public:
    // The stage's own states while it is played.
    static constexpr int kStateFlying = 2;
    static constexpr int kStateFlown = 3;
    static constexpr int kSwordItem = 2;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Claims only the tap that thrusts the sword.
    bool onTouchBegan(engine::Touch* touch) override;

    engine::Sprite* getBarrel() const { return barrel_; }

  private:
    void thrustSword();

    engine::Sprite* barrel_ = nullptr;
};
