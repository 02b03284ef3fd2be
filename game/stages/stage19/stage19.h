#pragma once

#include "game/framework/game.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine

// Stage 19, "無敵の勇者": no force beats him. A pad on the screen opens a command window for
// him, and its third command makes him walk off to the exit at the upper left.
class Stage19 : public Game {
  public:
    // Phases while played.
    static constexpr int kPhaseCommanding = 0;
    static constexpr int kPhaseLeaving = 1;
    static constexpr int kPhaseWalking = 2;
    static constexpr int kPhaseGone = 3;

    // Tags of the pad buttons.
    static constexpr int kUpTag = 0;
    static constexpr int kDownTag = 1;
    static constexpr int kLeftTag = 2;
    static constexpr int kRightTag = 3;
    static constexpr int kWindowTag = 4;
    static constexpr int kConfirmTag = 5;

    static constexpr int kLineCount = 3;
    // The command that sends him away.
    static constexpr int kLeaveLine = 2;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;

    // Every pad button calls it; it acts only while the hero waits for a command.
    void touchedButton(engine::Ref* sender);
    // Puts the cursor on command `line` (0 to 2).
    void moveCursor(int line);

    engine::Menu* getPad() const { return pad_; }
    engine::Sprite* getCommandWindow() const { return window_; }
    engine::Sprite* getCursor() const { return cursor_; }
    int getCursorLine() const { return cursorLine_; }

  private:
    void addPad();
    void addCommandWindow();
    void closeWindow();
    void walkOff();

    engine::Menu* pad_ = nullptr;
    engine::Sprite* window_ = nullptr;
    engine::Sprite* cursor_ = nullptr;
    int cursorLine_ = 0;
};
