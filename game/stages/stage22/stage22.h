#pragma once

#include "game/framework/game.h"

namespace engine {
class Sprite;
}  // namespace engine

// Stage 22, "冒険者": an object at the left cracks under four taps with item 3 in hand and
// bursts into a cloud of gas that knocks the adventurer out.
class Stage22 : public Game {
  public:
    // The state and its phases while the hero is defeated.
    static constexpr int kStateBurst = 2;
    static constexpr int kPhaseBursting = 0;
    static constexpr int kPhaseGas = 1;
    static constexpr int kPhaseGassed = 2;
    static constexpr int kPhaseFading = 3;
    static constexpr int kPhaseFaded = 4;

    // The item from stage 14 that cracks the object.
    static constexpr int kCrackingItem = 3;
    static constexpr int kBurstTap = 4;
    static constexpr float kGasDelay = 0.3f;
    static constexpr float kKnockOutDelay = 1.6f;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Every touch is claimed while played; only a tap on the object with item 3 selected acts.
    bool onTouchBegan(engine::Touch* touch) override;

    int getTapCount() const { return tapCount_; }
    engine::Sprite* getObject() const { return object_; }

  private:
    void crack();
    void releaseGas();
    void knockOutHero();

    int tapCount_ = 0;
    engine::Sprite* object_ = nullptr;
};
