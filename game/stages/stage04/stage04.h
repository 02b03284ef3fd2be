#pragma once

#include "game/framework/game.h"

namespace engine {
class Menu;
class MenuItemSprite;
}  // namespace engine

// Stage 4, "初級魔法使い": the first item trade. One of three pots hides a twinkle that gives
// item 0; the exchange object turns item 0 into item 1; item 1 used on the hero sets him on fire.
// Item 1 stays with the player after the clear, for a later stage.
class Stage4 : public Game {
  public:
    // Phases while played.
    static constexpr int kPhasePlaying = 0;
    static constexpr int kPhaseBurning = 1;
    static constexpr int kPhaseBurnt = 2;

    // Tags of the object buttons.
    static constexpr int kUpperPotTag = 0;
    static constexpr int kTwinklePotTag = 1;
    static constexpr int kRightPotTag = 2;
    static constexpr int kExchangeTag = 3;

    // Item ids: the twinkle's, and what the exchange object makes of it.
    static constexpr int kTwinkleItem = 0;
    static constexpr int kFireItem = 1;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Claims every touch while the stage is played; the hero burns when touched with item 1.
    bool onTouchBegan(engine::Touch* touch) override;

    void initObjectButton();
    void objectButtonDown(engine::Ref* sender);

    engine::Menu* getObjectMenu() const { return objectMenu_; }
    // The pot or exchange object with that tag; null for another tag.
    engine::MenuItemSprite* getObjectButton(int tag) const;

  private:
    void tradeAtExchange(engine::MenuItemSprite* exchange);
    void breakPot(engine::MenuItemSprite* pot);
    void setHeroOnFire(const engine::Point& at);
    void burnHero();

    engine::Menu* objectMenu_ = nullptr;
};
