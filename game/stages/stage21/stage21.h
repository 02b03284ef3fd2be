#pragma once

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "game/framework/game.h"

namespace engine {
class Sprite;
}  // namespace engine

class Stage21Lamp;

// Stage 21, "女戦士": five buttons round the heroine each light a lamp for 0.75 s; with all five
// lit at once the trapdoor under her opens. It takes several fingers, or very quick ones.
class Stage21 : public Game {
  public:
    // States while the heroine is defeated.
    static constexpr int kStateFalling = 2;
    static constexpr int kStateFallen = 3;

    static constexpr int kButtonCount = 5;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Each event presses at most one button, whatever number of fingers it holds.
    void onTouchesBegan(const engine::TouchSet& touches) override;
    // A finger that slides off its button raises it; the lamp stays lit.
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void onTouchesCancelled(const engine::TouchSet& touches) override;

    // All five lamps lit at once: they stay lit and the heroine falls.
    bool checkClear();
    void fallHero();

    engine::Sprite* getTrapDoor() const { return trapDoor_; }
    engine::Sprite* getButton(int index) const { return buttons_[index]; }
    Stage21Lamp* getLamp(int index) const { return lamps_[index]; }
    // The finger holding the button, or null.
    engine::Touch* getActiveTouch(int index) const { return activeTouches_[index]; }

  private:
    bool pressButton(engine::Touch* touch);
    void raiseButtonsOf(const engine::TouchSet& touches, bool onlyWhenOff);
    void raiseButton(int index);

    engine::Sprite* trapDoor_ = nullptr;
    engine::Sprite* buttons_[kButtonCount] = {};
    Stage21Lamp* lamps_[kButtonCount] = {};
    // Kept alive while held, so a finger is never mistaken for a later one.
    engine::RefPtr<engine::Touch> activeTouches_[kButtonCount];
};
