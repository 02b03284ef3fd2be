#pragma once

#include <array>
#include <deque>

#include "game/framework/game.h"

namespace engine {
class Sprite;
}  // namespace engine

// Stage 6, "ネコ（勇者）": three switches below the hero open a trap door under him, but only
// when the last eight presses spell out the key sequence, starting anywhere in it.
class Stage6 : public Game {
  public:
    // Phases while played.
    static constexpr int kPhasePressing = 0;
    static constexpr int kPhaseFalling = 1;
    static constexpr int kPhaseFallen = 2;

    // Tags of the switches.
    static constexpr int kLeftSwitch = 0;
    static constexpr int kMiddleSwitch = 1;
    static constexpr int kRightSwitch = 2;

    static constexpr int kKeyLength = 8;
    using Code = std::array<int, kKeyLength>;
    // The key in press order: left, right, left, middle, left, middle, right, left.
    static constexpr Code kKey = {kLeftSwitch, kRightSwitch,  kLeftSwitch,  kMiddleSwitch,
                                  kLeftSwitch, kMiddleSwitch, kRightSwitch, kLeftSwitch};

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;

    void switchDown(engine::Ref* sender);
    // Opens the trap door and lets the hero drop through the floor.
    void fallHero();

    // Code i is the key read backwards from its place i, so it can be held against the
    // presses newest first.
    const Code& getCode(int i) const { return codes_[i]; }
    // The last presses, newest first, at most eight.
    const std::deque<int>& getHistory() const { return history_; }
    engine::Sprite* getTrapDoor() const { return trapDoor_; }

  private:
    void initSwitches();
    bool historyMatchesACode() const;

    engine::Sprite* trapDoor_ = nullptr;
    engine::Sprite* hint_ = nullptr;
    std::array<Code, kKeyLength> codes_{};
    std::deque<int> history_;
};
