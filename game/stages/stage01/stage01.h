#pragma once

#include "game/framework/game.h"

namespace engine {
class MenuItemSprite;
}  // namespace engine

// Stage 1, "普通の勇者": a switch opens a trap door under the hero's feet and he falls through.
class Stage1 : public Game {
  public:
    // Phases while played.
    static constexpr int kPhaseWaiting = 0;
    static constexpr int kPhaseFalling = 1;
    static constexpr int kPhaseFallen = 2;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;

    engine::Sprite* getTrapDoor() const { return trapDoor_; }
    engine::MenuItemSprite* getSwitch() const { return switch_; }

  private:
    void switchDown(engine::Ref* sender);

    engine::Sprite* trapDoor_ = nullptr;
    engine::MenuItemSprite* switch_ = nullptr;
};
