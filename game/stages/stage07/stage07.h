#pragma once

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "game/effects/background_shake.h"
#include "game/framework/game.h"

namespace engine {
class Layer;
class MenuItemToggle;
class Sprite;
}  // namespace engine

// Stage 7, "おてんば姫": a small bolt locks the lever. Slid to the left it frees the lever, and
// the lever drops a huge weight that flattens the hero and shakes the screen.
class Stage7 : public Game {
  public:
    // Phases while played.
    static constexpr int kPhaseBoltLocked = 0;
    static constexpr int kPhaseLeverFree = 1;
    static constexpr int kPhaseWeightFalling = 2;
    static constexpr int kPhaseImpact = 3;
    static constexpr int kPhaseFlattening = 4;
    static constexpr int kPhaseFlattened = 5;

    // The bolt slides between these x; at the left end the lever is free.
    static constexpr float kBoltOpenX = 40;
    static constexpr float kBoltLockedX = 72;
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeAmplitude = 30;
    // Bounces of the backgrounds per shake: the triangle wave has two cells per bounce.
    static constexpr float kShakeCells = 6;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Claims every touch while the bolt is locked; one that starts on the bolt drags it.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // The lever's callback.
    void switchDown(engine::Ref* sender);
    void updateShakeBG(float dt);

    engine::Sprite* getBolt() const { return bolt_; }
    engine::MenuItemToggle* getLever() const { return lever_; }
    engine::Layer* getBackgroundLayer() const { return backgroundLayer_; }
    // The touch dragging the bolt; null when none does.
    engine::Touch* getBoltTouch() const { return boltTouch_; }
    float getShakeTimeLeft() const { return shake_.getTimeLeft(); }

  private:
    void initLever();
    void forgetBoltTouch(engine::Touch* touch);
    void dropWeight();
    void flattenHero();

    engine::MenuItemToggle* lever_ = nullptr;
    engine::Sprite* bolt_ = nullptr;
    // Held, so a touch that is gone can never be taken for it.
    engine::RefPtr<engine::Touch> boltTouch_;
    engine::Layer* backgroundLayer_ = nullptr;
    BackgroundShake shake_{kShakeSeconds, kShakeAmplitude, kShakeCells};
};
