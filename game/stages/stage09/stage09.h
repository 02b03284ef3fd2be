#pragma once

#include <array>

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "game/framework/game.h"

namespace engine {
class Sprite;
}  // namespace engine

// Stage 9, "大剣の勇者": three push buttons below the hero, three lamps above him. A button
// lights its lamp only while a finger holds it, and the trap door under the hero opens only
// when all three are held at once: the player needs three fingers.
class Stage9 : public Game {
  public:
    // The one phase of play.
    static constexpr int kPhasePressing = 0;
    // The stage's own states after play: the door opens and the hero drops, then he is gone.
    static constexpr int kStateFalling = 2;
    static constexpr int kStateFallen = 3;
    // Seconds from the fall's end to the clear.
    static constexpr float kFallenSeconds = 0.5f;

    static constexpr int kButtonCount = 3;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Every touch arrives here, all fingers at once; each button knows the finger holding it.
    void onTouchesBegan(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void onTouchesCancelled(const engine::TouchSet& touches) override;

    // All three buttons are held.
    bool checkClear() const;
    void fallHero();

    // 0 left, 1 middle, 2 right.
    engine::Sprite* getButton(int i) const { return buttons_[i]; }
    engine::Sprite* getLamp(int i) const { return lamps_[i]; }
    // The finger holding button i; null when it is not held.
    engine::Touch* getHeldTouch(int i) const { return heldTouches_[i]; }
    engine::Sprite* getTrapDoor() const { return trapDoor_; }

  private:
    bool touchOnButton(const engine::Touch* touch, int i) const;
    void hold(int i, engine::Touch* touch);
    void release(int i);
    void releaseTouches(const engine::TouchSet& touches);
    void lightLamp(int i, bool lit);

    std::array<engine::Sprite*, kButtonCount> buttons_{};
    std::array<engine::Sprite*, kButtonCount> lamps_{};
    // Held, so a finger that is gone can never be taken for a new one.
    std::array<engine::RefPtr<engine::Touch>, kButtonCount> heldTouches_;
    engine::Sprite* trapDoor_ = nullptr;
};
