#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "game/effects/background_shake.h"
#include "game/framework/game.h"
#include "game/stages/stage28/stage28_press_machine_delegate.h"

namespace engine {
class Layer;
}  // namespace engine

class Hero28;
class Stage28PressMachine;

// Stage 28, "トレジャーハンター": a press rests on a treasure box; held up high long enough it
// looks safe, the treasure hunter walks under it, and letting go crushes him at the box.
class Stage28 : public Game, public Stage28PressMachineDelegate {
  public:
    // The state while the hero is crushed, and its phases.
    static constexpr int kStateCrushed = 2;
    static constexpr int kPhaseFlattening = 0;
    static constexpr int kPhaseFlattened = 1;

    // Seconds the head must be held high before he trusts it.
    static constexpr float kLureSeconds = 2;
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeAmplitude = 30;
    // Bounces of the backgrounds per shake: the triangle wave has two cells per bounce.
    static constexpr float kShakeCells = 6;
    static constexpr float kClearDelay = 0.5f;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Claimed only while played, on the press at rest or held.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void pressMachineOnPressStart() override;
    void pressMachineOnTouchDown() override;

    void updateShakeBG(float dt);

    Hero28* getHero28() const { return hero28_; }
    Stage28PressMachine* getPressMachine() const { return pressMachine_; }
    engine::Layer* getBackgroundLayer() const { return backgroundLayer_; }
    // The finger dragging the press, or null.
    engine::Touch* getActiveTouch() const { return activeTouch_; }
    const engine::Point& getPressOriginalPos() const { return pressOriginalPos_; }
    float getShakeTimeLeft() const { return shake_.getTimeLeft(); }

  private:
    bool addPress();
    void crushHero();

    Hero28* hero28_ = nullptr;
    Stage28PressMachine* pressMachine_ = nullptr;
    engine::Layer* backgroundLayer_ = nullptr;
    // Kept alive while it drags, so a finger is never mistaken for a later one.
    engine::RefPtr<engine::Touch> activeTouch_;
    engine::Point pressOriginalPos_;
    BackgroundShake shake_{kShakeSeconds, kShakeAmplitude, kShakeCells};
};
