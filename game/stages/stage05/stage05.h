#pragma once

#include "game/framework/game.h"
#include "game/util/highpass_filter.h"

namespace engine {
class Sprite;
}  // namespace engine

// Stage 5, "鋼の勇者": no buttons at all. A huge rock hangs above the top of the screen; shaking
// the device hard enough drops it onto the hero.
class Stage5 : public Game {
  public:
    // Phases while played.
    static constexpr int kPhaseStill = 0;
    static constexpr int kPhaseShaken = 1;
    static constexpr int kPhaseFalling = 2;
    static constexpr int kPhaseLanded = 3;
    static constexpr int kPhaseCrushing = 4;
    static constexpr int kPhaseCrushed = 5;

    // The filtered reading, in g on any axis, beyond which the rock falls.
    static constexpr double kShakeThreshold = 2.1;
    static constexpr int kFragmentCount = 8;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void didAccelerate(const engine::Acceleration& sample) override;

    // Eight chips of stone jump off the bottom of the landed rock.
    void addRockFragment();

    engine::Sprite* getRock() const { return rock_; }
    const HighpassFilter& getFilter() const { return filter_; }

  private:
    bool isShaken() const;
    void dropRock();
    void crushHero();

    engine::Sprite* rock_ = nullptr;
    HighpassFilter filter_;
};
