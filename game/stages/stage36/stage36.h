#pragma once

#include <array>
#include <deque>

#include "game/framework/game.h"

class Hero;

// Stage 36, "四人の勇者": four heroes stand in a diamond. Hitting them top, right, left, bottom,
// as the last four hits, calls down four bolts of lightning on them.
class Stage36 : public Game {
  public:
    // The stage's own states while it is played.
    static constexpr int kStateStriking = 2;
    static constexpr int kStateStruck = 3;

    // Hero indices.
    static constexpr int kTop = 0;
    static constexpr int kLeft = 1;
    static constexpr int kRight = 2;
    static constexpr int kBottom = 3;
    static constexpr int kHeroCount = 4;
    static constexpr size_t kHistoryLength = 4;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Every touch is claimed while played; only those on a hero hit him.
    bool onTouchBegan(engine::Touch* touch) override;

    void thunder();

    Hero* getHeroAt(int index) const { return heroes_[index]; }
    // Newest first.
    const std::deque<int>& getTapHistory() const { return tapHistory_; }

  private:
    void hitHero(int index, engine::Touch* touch);
    bool isWinningOrder() const;
    void strikeHero(int index);

    std::array<Hero*, kHeroCount> heroes_{};
    std::deque<int> tapHistory_;
};
