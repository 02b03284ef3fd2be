#pragma once

#include "game/framework/game.h"
#include "game/stages/stage10/slot_drum_delegate.h"

// Stage 10, "賢者": a slot machine over the hero; three taps stop its reels one by one, and
// three 7s on the line call lightning down on him. Any other line spins the reels again.
class Stage10 : public Game, public SlotDrumDelegate {
  public:
    // Phases while played.
    static constexpr int kPhaseSpinningUp = 0;
    static constexpr int kPhaseFirstTap = 1;
    static constexpr int kPhaseLastTap = 3;
    static constexpr int kPhaseStopping = 4;
    static constexpr int kPhaseResult = 5;
    static constexpr int kPhaseLightning = 6;
    static constexpr int kPhaseDefeated = 7;

    static constexpr int kDrumCount = 3;
    static constexpr float kThunderDelay = 0.5f;
    static constexpr float kRespinDelay = 1;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Any touch stops the next reel while the reels wait for their taps.
    bool onTouchBegan(engine::Touch* touch) override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    void slotDrumSpinup(SlotDrum* drum) override;
    void slotDrumStopped(SlotDrum* drum) override;

    // Starts the three reels, the middle and right ones a little later, each by chance.
    void spinup();

    // 0 left, 1 middle, 2 right.
    SlotDrum* getDrum(int drumNo) const { return drums_[drumNo]; }

  private:
    bool allDrums(bool (SlotDrum::*test)() const) const;
    bool allSevens() const;
    void callLightning();
    void defeatHero();

    SlotDrum* drums_[kDrumCount] = {};
};
