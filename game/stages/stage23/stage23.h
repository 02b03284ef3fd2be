#pragma once

#include "game/framework/game.h"

namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine

// Stage 23, "ブリキの勇者": three dials count from 8; rubbing away three dirty patches shows the
// digits that call lightning down on the tin hero.
class Stage23 : public Game {
  public:
    // States while the hero is defeated.
    static constexpr int kStateStruck = 2;
    static constexpr int kStateFaded = 3;

    static constexpr int kDialCount = 3;
    static constexpr int kStartDigit = 8;
    static constexpr int kCombination[kDialCount] = {2, 5, 6};
    // Points of rubbing that wear a cover away completely.
    static constexpr float kRubLength = 512;
    static constexpr float kClearDelay = 1;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Claimed only while played, so a finger can rub the covers.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Turns the dial with the sender's tag one digit on, 9 wrapping to 0.
    void switchDown(engine::Ref* sender);

    engine::MenuItemSprite* getDial(int index) const { return dials_[index]; }
    // Shows its digit and keeps it in its tag.
    engine::Sprite* getDigit(int index) const { return digits_[index]; }
    engine::Sprite* getCover(int index) const { return covers_[index]; }
    float getRubbedDistance(int index) const { return rubbed_[index]; }

  private:
    bool addDials();
    void addHintsAndCovers();
    bool showsCombination() const;
    void callLightning();
    void defeatHero();

    engine::MenuItemSprite* dials_[kDialCount] = {};
    engine::Sprite* digits_[kDialCount] = {};
    engine::Sprite* covers_[kDialCount] = {};
    float rubbed_[kDialCount] = {};
};
