#pragma once

#include <cstdint>
#include <vector>

#include "game/framework/game.h"

namespace engine {
class Sprite;
}  // namespace engine

// Stage 31, "原始の勇者": a huge rock hangs out of sight above the hero. Swiping up, up, down,
// down, left, right, left, right drops it on him.
class Stage31 : public Game {
  public:
    // The stage's own state while it is played: the rock falls.
    static constexpr int kStateRockFalling = 2;
    // Phases of the fall.
    static constexpr int kPhaseDrop = 0;
    static constexpr int kPhaseDropping = 1;
    static constexpr int kPhaseLanded = 2;
    static constexpr int kPhaseCrushing = 3;
    static constexpr int kPhaseCrushed = 4;

    // Direction codes as the swipe recognizer reports them: 1 right, 2 left, 4 up, 8 down.
    static const std::vector<int32_t> kWantedSequence;
    static constexpr int kFragmentCount = 8;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;

    // The target of the swipe recognizer; `sender` is its engine::Swipe.
    void didSwipe(engine::Ref* sender);
    void addRockFragment();

    engine::Sprite* getRock() const { return rock_; }
    // Oldest first, at most as long as the wanted sequence.
    const std::vector<int32_t>& getSwipeHistory() const { return swipeHistory_; }

  private:
    void dropRock();
    void crushHero();

    engine::Sprite* rock_ = nullptr;
    std::vector<int32_t> swipeHistory_;
};
