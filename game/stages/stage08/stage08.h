#pragma once

#include "game/effects/background_shake.h"
#include "game/framework/game.h"
#include "game/stages/stage08/press_machine_delegate.h"

namespace engine {
class Layer;
class MenuItemSprite;
}  // namespace engine

class PressMachine;

// Stage 8, "ヒゲの勇者": a press hangs over the path of a hero who walks to and fro; its switch
// drops the head after a wind-up, so it has to be pressed before he walks under it.
class Stage8 : public Game, public PressMachineDelegate {
  public:
    // Phases while played.
    static constexpr int kPhaseWatching = 0;
    static constexpr int kPhaseHit = 1;
    static constexpr int kPhaseFading = 2;
    static constexpr int kPhaseFaded = 3;
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeAmplitude = 30;
    // Bounces of the backgrounds per shake: the triangle wave has two cells per bounce.
    static constexpr float kShakeCells = 6;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Claimed only while the hero can still be caught; the switch is the menu's.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;

    void pressMachineOnPressStart() override;
    void pressMachineOnTouchDown() override;
    void pressMachineOnUpStart(float duration) override;

    void switchDown(engine::Ref* sender);
    // Moves on to the defeat when an armed head overlaps the hero.
    void checkHit();
    void updateShakeBG(float dt);

    PressMachine* getPressMachine() const { return pressMachine_; }
    engine::Layer* getBackgroundLayer() const { return backgroundLayer_; }
    engine::MenuItemSprite* getSwitch() const { return switch_; }
    // True from an accepted press until its head touches down.
    bool isPressArmed() const { return pressArmed_; }
    float getShakeTimeLeft() const { return shake_.getTimeLeft(); }

  private:
    void addPress();
    void defeatHero();

    PressMachine* pressMachine_ = nullptr;
    engine::Layer* backgroundLayer_ = nullptr;
    engine::MenuItemSprite* switch_ = nullptr;
    bool pressArmed_ = false;
    BackgroundShake shake_{kShakeSeconds, kShakeAmplitude, kShakeCells};
};
