#pragma once

#include "game/framework/game.h"
#include "game/util/lowpass_filter.h"

// Stage 2, "ビギナー勇者": tilting the device down and to the left, for three seconds in all,
// rolls an iron ball in from the right onto the hero.
class Stage2 : public Game {
  public:
    // Phases while played.
    static constexpr int kPhaseTilting = 0;
    static constexpr int kPhaseReleaseBall = 1;
    static constexpr int kPhaseBallRolling = 2;
    static constexpr int kPhaseBallArrived = 3;
    static constexpr int kPhaseHeroShrinking = 4;
    static constexpr int kPhaseHeroGone = 5;
    // Seconds of tilt, counted over every hold together, that release the ball.
    static constexpr float kTiltSecondsNeeded = 3;
    // The cosine of the largest angle (20 degrees) between the tilt and the way to the hero.
    static constexpr double kTiltCosine = 0.9396926;

    using Game::init;
    virtual bool init(GameProc* host);
    void onEnter() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    void didAccelerate(const engine::Acceleration& sample) override;
    void update(float dt) override;

    float getTiltTime() const { return tiltTime_; }
    engine::Sprite* getIronBall() const { return ironBall_; }
    engine::Sprite* getSign() const { return sign_; }

  private:
    bool isTiltedTowardsTheHero() const;
    void countTilt(float dt);
    void rollBall();
    void crushHero();

    LowpassFilter filter_;
    engine::Sprite* ironBall_ = nullptr;
    engine::Sprite* sign_ = nullptr;
    float tiltTime_ = 0;
};
