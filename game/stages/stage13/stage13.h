#pragma once

#include "game/framework/game.h"

namespace engine {
class PinchGestureRecognizer;
}

// Stage 13, "巨大な勇者": a giant stands over a small hole. Every closing pinch step shrinks him a
// little; 80 of them make him small enough to drop into the hole.
class Stage13 : public Game {
  public:
    // Phases while played.
    static constexpr int kPhaseGiant = 0;
    static constexpr int kPhaseFalling = 1;
    static constexpr int kPhaseFallen = 2;

    static constexpr float kShrinkPerStep = 0.98f;
    static constexpr float kSmallEnough = 0.2f;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;

    // The pinch recognizer's target: each closing step shrinks the giant while he stands.
    void didPinch(engine::Ref* sender);

    engine::PinchGestureRecognizer* getPinchRecognizer() const { return pinch_; }

  private:
    void dropIntoTheHole();

    engine::PinchGestureRecognizer* pinch_ = nullptr;
};
