#pragma once

#include "game/stages/stage40/hero_base.h"

class NumberCounter;

namespace stage40 {

// The last hero, "神を超えし者": 99 hit points shown by a two-digit counter above his head.
class BigHero : public HeroBase {
  public:
    static constexpr int kFullHP = 99;
    static constexpr engine::Rect kRect{0, 0, 56, 56};
    // Where the counter's units digit hangs from, in his own coordinates.
    static constexpr float kCounterTwoDigitsX = 50;
    static constexpr float kCounterOneDigitX = 39;
    static constexpr float kCounterTop = 72;

    // Autoreleased; null when the sheet cannot be loaded.
    static BigHero* create();

    using HeroBase::init;
    bool init() override;
    // Also shows the points left on the counter.
    bool damage(int amount) override;
    bool isBig() const override { return true; }

    NumberCounter* getCounter() const { return counter_; }

  private:
    void showHP();

    NumberCounter* counter_ = nullptr;
};

}  // namespace stage40
