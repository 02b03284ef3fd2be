#pragma once

#include "game/framework/game.h"
#include "game/util/lowpass_filter.h"

namespace engine {
class Sprite;
}  // namespace engine

// Stage 30, "仙人": a hermit whom no touch reaches. Holding the device upside down for two
// seconds brings out two hidden things with a needle's sound, and the hermit falls and fades.
class Stage30 : public Game {
  public:
    // Phases while played.
    static constexpr int kPhaseWaiting = 0;
    static constexpr int kPhaseReveal = 1;
    static constexpr int kPhaseRevealed = 2;
    static constexpr int kPhaseFall = 3;
    static constexpr int kPhaseFading = 4;
    static constexpr int kPhaseFaded = 5;

    static constexpr float kUpsideDownSeconds = 2;
    // The cosine of the largest angle (30 degrees) between gravity and the screen's upward axis.
    static constexpr double kUpsideDownCosine = 0.8660254;

    using Game::init;
    virtual bool init(GameProc* host);
    void onEnter() override;
    void onExit() override;
    void didAccelerate(const engine::Acceleration& sample) override;
    void update(float dt) override;

    float getUpsideDownTime() const { return upsideDownTime_; }
    engine::Sprite* getNeedle() const { return needle_; }
    engine::Sprite* getHiddenSprite() const { return hiddenSprite_; }

  private:
    void countUpsideDown(float dt);
    void reveal();
    void fellHero();

    LowpassFilter filter_;
    float upsideDownTime_ = 0;
    engine::Sprite* needle_ = nullptr;
    engine::Sprite* hiddenSprite_ = nullptr;
};
