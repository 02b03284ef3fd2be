#pragma once

#include "game/framework/game.h"

namespace engine {
class Sprite;
}  // namespace engine

// Stage 29, "昔話の勇者": the hero stands on bare ground. Spreading two fingers on the screen
// opens a pit under him a little at every step, until he drops into it.
class Stage29 : public Game {
  public:
    // The stage's own state while it is played: the pit is open and the hero falls.
    static constexpr int kStateFalling = 2;
    // Phases of the fall.
    static constexpr int kPhaseFalling = 0;
    static constexpr int kPhaseFallen = 1;

    // Every spreading step opens the pit by this much of its size, added in single precision.
    static constexpr float kOpenPerStep = 0.02f;
    static constexpr float kPinchSoundInterval = 0.5f;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;

    // The target of the pinch recognizer; `sender` is its engine::Pinch.
    void didPinch(engine::Ref* sender);

    engine::Sprite* getPit() const { return pit_; }
    float getSoundCooldown() const { return soundCooldown_; }

  private:
    void dropHero();

    engine::Sprite* pit_ = nullptr;
    float soundCooldown_ = 0;
};
