#pragma once

#include <array>

#include "game/framework/game.h"

namespace engine {
class Sprite;
}

// Stage 39, "三人の勇者": played like a role-playing game's command menu. The left action button
// opens and closes a window of three commands, the pad moves its cursor and the right action button
// confirms. The third command switches to choosing an item with the pad; confirming the fifth,
// always empty, slot calls down three bolts on the heroes.
class Stage39 : public Game {
  public:
    // States of its own while it is played: kStatePlaying is the command window.
    static constexpr int kStateChoosingItem = 2;
    static constexpr int kStateVanished = 4;
    static constexpr int kHeroCount = 3;
    static constexpr int kCommandCount = 3;
    static constexpr int kItemCommand = 2;
    static constexpr int kStrikeSlot = 4;
    // Button tags.
    static constexpr int kPadUpTag = 0;
    static constexpr int kPadDownTag = 1;
    static constexpr int kPadLeftTag = 2;
    static constexpr int kPadRightTag = 3;
    static constexpr int kWindowButtonTag = 4;
    static constexpr int kConfirmButtonTag = 5;
    static constexpr float kVanishedSeconds = 0.5f;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;

    // The callback of all six buttons.
    void touchedButton(engine::Ref* sender);
    void touchedButton_stateWindow(int tag);
    void touchedButton_stateInventory(int tag);
    void moveCursor(int index);
    void closeWindow();
    void thunder();

    engine::Sprite* getHeroSprite(int index) const { return heroes_[index]; }
    engine::Sprite* getCommandWindow() const { return commandWindow_; }
    engine::Sprite* getCursor() const { return cursor_; }
    int getCursorIndex() const { return cursorIndex_; }
    // True from the confirm that calls down the bolts.
    bool hasStruck() const { return struck_; }

  private:
    void addHeroes();
    bool addButtons();
    void addCommandWindow();
    void openWindow();
    void strike();
    void heroVanished();

    std::array<engine::Sprite*, kHeroCount> heroes_{};
    engine::Sprite* commandWindow_ = nullptr;
    engine::Sprite* cursor_ = nullptr;
    int cursorIndex_ = 0;
    bool struck_ = false;
};
