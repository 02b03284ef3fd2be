#pragma once

#include "game/framework/game.h"

class NumberCounter;

// Stage 3, "力持ちの勇者": every tap takes one point off the hero's strength, which he wins back
// when left alone; tapped down to zero, he falls.
class Stage3 : public Game {
  public:
    // Phases while played.
    static constexpr int kPhaseFighting = 0;
    static constexpr int kPhaseBeaten = 1;
    static constexpr int kPhaseFading = 2;
    static constexpr int kPhaseGone = 3;
    static constexpr int kFullStrength = 32;
    // Frames after a tap before he starts to recover, and frames per point he recovers.
    static constexpr int kFramesBeforeRecovery = 32;
    static constexpr int kFramesPerRecoveredPoint = 20;

    using Game::init;
    virtual bool init(GameProc* host);
    bool onTouchBegan(engine::Touch* touch) override;
    void update(float dt) override;

    int getStrength() const { return strength_; }
    NumberCounter* getCounter() const { return counter_; }

  private:
    void recover();
    void showStrength();
    void beatHero();

    NumberCounter* counter_ = nullptr;
    int strength_ = kFullStrength;
    int recoveryDelay_ = 0;
};
