#pragma once

#include "game/framework/game.h"

namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine

// Stage 25, "RPGの主人公": three switches each cycle through five pictures; when they show the
// pictures of the hint, the trapdoor opens under the hero.
class Stage25 : public Game {
  public:
    // States while the hero is defeated.
    static constexpr int kStateFalling = 2;
    static constexpr int kStateFallen = 3;

    static constexpr int kSwitchCount = 3;
    static constexpr int kValueCount = 5;
    // What the switches must show, left to right.
    static constexpr int kCombination[kSwitchCount] = {0, 4, 3};

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;

    // Steps the switch with the sender's tag to its next picture; the combination is tested
    // after every step.
    void switchDown(engine::Ref* sender);
    void fallHero();

    engine::MenuItemSprite* getSwitch(int index) const { return switches_[index]; }
    int getSwitchValue(int index) const { return values_[index]; }
    engine::Sprite* getTrapDoor() const { return trapDoor_; }
    engine::Sprite* getHint() const { return hint_; }

  private:
    bool showsCombination() const;

    engine::MenuItemSprite* switches_[kSwitchCount] = {};
    int values_[kSwitchCount] = {};
    engine::Sprite* trapDoor_ = nullptr;
    engine::Sprite* hint_ = nullptr;
};
