#pragma once

#include "game/framework/game.h"

namespace engine {
class Sprite;
}  // namespace engine

// Stage 17, "大地の勇者": the item combo. Nine slots stand for nine strikes with the items
// carried from earlier stages, in a fixed order; each right strike on the hero fills the next
// slot, and the ninth fells him.
class Stage17 : public Game {
  public:
    // Phases while played.
    static constexpr int kPhaseStriking = 0;
    static constexpr int kPhaseFalling = 1;
    static constexpr int kPhaseFallen = 2;

    static constexpr int kSlotCount = 9;
    // The item each strike needs, by the number of slots already filled.
    static constexpr int kSequence[kSlotCount] = {1, 2, 3, 2, 3, 1, 2, 1, 3};

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Claims every touch while the hero is being struck; a touch on him with the item the next
    // slot needs fills it. Items are not used up, and a wrong one loses nothing.
    bool onTouchBegan(engine::Touch* touch) override;

    int getFilledCount() const { return filled_; }
    engine::Sprite* getSlotBar() const { return slotBar_; }
    engine::Sprite* getSlotMark(int slot) const { return slotMarks_[slot]; }

  private:
    void defeatHero();

    engine::Sprite* slotBar_ = nullptr;
    engine::Sprite* slotMarks_[kSlotCount] = {};
    int filled_ = 0;
};
