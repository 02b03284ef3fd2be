#pragma once

#include <array>

#include "game/framework/game.h"

namespace engine {
class Sprite;
}

// Stage 38, "時の番人": the time keeper stands on a trapdoor behind a four-digit lock. Each digit
// button counts its digit up (9 goes round to 0); the fifth button turns the light off and on, and
// in the dark a hint shows. The code 2-5-8-3 opens the trapdoor.
class Stage38 : public Game {
  public:
    // States of its own while it is played.
    static constexpr int kStateOpening = 2;
    static constexpr int kStateFallen = 3;
    static constexpr int kDigitCount = 4;
    static constexpr int kLightSwitchTag = 4;
    static constexpr std::array<int, kDigitCount> kCode{2, 5, 8, 3};
    // Seconds from the fall to the clear.
    static constexpr float kFallenSeconds = 0.5f;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;

    // The callback of the four digit buttons (tags 0 to 3) and the light switch (tag 4).
    void switchDown(engine::Ref* sender);
    void fallHero();

    // The value shown by digit `index`, 0 to 9.
    int getDigit(int index) const;
    engine::Sprite* getDigitSprite(int index) const { return digits_[index]; }
    engine::Sprite* getHint() const { return hint_; }
    engine::Sprite* getDarkness() const { return darkness_; }
    engine::Sprite* getTrapdoor() const { return trapdoor_; }

  private:
    bool addButtons();
    void addRoom();
    void countUp(int index);
    bool codeIsSet() const;
    void toggleLight();

    std::array<engine::Sprite*, kDigitCount> digits_{};
    engine::Sprite* hint_ = nullptr;
    engine::Sprite* darkness_ = nullptr;
    engine::Sprite* trapdoor_ = nullptr;
};
