#pragma once

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "game/effects/background_shake.h"
#include "game/framework/game.h"

namespace engine {
class Layer;
class Sprite;
}  // namespace engine

// Stage 26, "チョンマゲ勇者": while three buttons are held together, six lamps light one by one;
// the sixth drops a weight on the hero. Letting go of any button puts every lamp out.
class Stage26 : public Game {
  public:
    // States while the hero is defeated.
    static constexpr int kStateDropping = 2;
    static constexpr int kStateFlattened = 3;
    // Phases of the drop.
    static constexpr int kPhaseDropStart = 0;
    static constexpr int kPhaseFalling = 1;
    static constexpr int kPhaseImpact = 2;
    static constexpr int kPhaseFlattening = 3;
    static constexpr int kPhaseFlattened = 4;

    static constexpr int kButtonCount = 3;
    static constexpr int kLampCount = 6;
    static constexpr float kFirstLampSeconds = 1.5f;
    static constexpr float kNextLampSeconds = 1;
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeAmplitude = 30;
    // Bounces of the backgrounds per shake: the triangle wave has two cells per bounce.
    static constexpr float kShakeCells = 6;
    static constexpr float kClearDelay = 0.5f;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    void onTouchesBegan(const engine::TouchSet& touches) override;
    // A finger that slides off its button lets go of it.
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void onTouchesCancelled(const engine::TouchSet& touches) override;

    // Every button has a finger on it.
    bool checkPushedAll() const;
    void updateLamps(float dt);
    void updateShakeBG(float dt);

    engine::Sprite* getButton(int index) const { return buttons_[index]; }
    engine::Sprite* getLamp(int index) const { return lamps_[index]; }
    engine::Touch* getActiveTouch(int index) const { return activeTouches_[index]; }
    int getLitCount() const { return litCount_; }
    float getLampTimer() const { return lampTimer_; }
    engine::Layer* getBackgroundLayer() const { return backgroundLayer_; }
    float getShakeTimeLeft() const { return shake_.getTimeLeft(); }
    // Null until the drop starts.
    engine::Sprite* getWeight() const { return weight_; }
    engine::Sprite* getWeightShadow() const { return shadow_; }

  private:
    void releaseButtonsOf(const engine::TouchSet& touches, bool onlyWhenOff);
    void releaseButton(int index);
    void lightNextLamp();
    void putLampsOut();
    void updateDrop();
    void dropWeight();
    void flattenHero();

    engine::Sprite* buttons_[kButtonCount] = {};
    engine::Sprite* lamps_[kLampCount] = {};
    // Kept alive while held, so a finger is never mistaken for a later one.
    engine::RefPtr<engine::Touch> activeTouches_[kButtonCount];
    int litCount_ = 0;
    float lampTimer_ = 0;
    engine::Layer* backgroundLayer_ = nullptr;
    BackgroundShake shake_{kShakeSeconds, kShakeAmplitude, kShakeCells};
    engine::Sprite* weight_ = nullptr;
    engine::Sprite* shadow_ = nullptr;
};
