#pragma once

#include "game/effects/background_shake.h"
#include "game/effects/twinkle_object_delegate.h"
#include "game/framework/game.h"
#include "game/util/lowpass_filter.h"

namespace engine {
class Layer;
class MenuItemSprite;
class Sprite;
}  // namespace engine

class TwinkleObject;

// Stage 37, "近未来の勇者": held upside down for two seconds, the device shakes a twinkle out of
// the small object; it falls towards the top of the screen (the floor of the turned device) and is
// item 0 when touched. Turned back first, it vanishes. The button above, pressed with item 0
// selected, drops a weight that flattens the hero.
class Stage37 : public Game, public TwinkleObjectDeleate {
  public:
    // States of its own while it is played.
    static constexpr int kStateHoldingItem = 2;
    static constexpr int kStateDropping = 3;
    // Phases of the drop.
    static constexpr int kPhaseDropWeight = 0;
    static constexpr int kPhaseWeightFalling = 1;
    static constexpr int kPhaseFlattenHero = 2;
    static constexpr int kPhaseFlattening = 3;
    static constexpr int kPhaseFlat = 4;
    // Upside down within 30 degrees, for this long.
    static constexpr double kUpsideDownCosine = 0.8660254;
    static constexpr float kUpsideDownSeconds = 2;
    static constexpr int kItemId = 0;
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeAmplitude = 30;
    // Bounces of the backgrounds per shake: the triangle wave has two cells per bounce.
    static constexpr float kShakeCells = 6;

    using Game::init;
    virtual bool init(GameProc* host);
    void onEnter() override;
    void onExit() override;
    void didAccelerate(const engine::Acceleration& sample) override;
    void update(float dt) override;

    void twinkleObjectTouched() override;
    void buttonDown(engine::Ref* sender);
    void updateShakeBG(float dt);

    // The twinkle while it lies there, null otherwise.
    TwinkleObject* getTwinkle() const { return twinkle_; }
    float getUpsideDownTime() const { return upsideDownTime_; }
    engine::MenuItemSprite* getButton() const { return button_; }
    engine::Sprite* getWeight() const { return weight_; }
    engine::Layer* getBackgroundLayer() const { return backgroundLayer_; }

  private:
    bool isUpsideDown() const;
    void watchTilt(float dt);
    void dropTwinkle();
    void dropWeight();
    void flattenHero();

    LowpassFilter filter_;
    BackgroundShake shake_{kShakeSeconds, kShakeAmplitude, kShakeCells};
    engine::Layer* backgroundLayer_ = nullptr;
    TwinkleObject* twinkle_ = nullptr;
    float upsideDownTime_ = 0;
    engine::MenuItemSprite* button_ = nullptr;
    engine::Sprite* weight_ = nullptr;
    engine::Sprite* shadow_ = nullptr;
};
