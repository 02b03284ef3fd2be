#pragma once

#include "game/effects/background_shake.h"
#include "game/framework/game.h"

namespace engine {
class Layer;
class Sprite;
class Touch;
}  // namespace engine

// Stage 12, "魔界の裏切り者": a heavy press hangs over the hero on a rope. The twinkle at the left
// edge is item 2; with it selected, a touch on the rope cuts it and the press flattens the hero.
class Stage12 : public Game {
  public:
    // Phases while played.
    static constexpr int kPhaseRopeIntact = 0;
    static constexpr int kPhasePressFalling = 1;
    static constexpr int kPhaseImpact = 2;
    static constexpr int kPhaseFlattening = 3;
    static constexpr int kPhaseFlat = 4;

    // The item that cuts the rope; it is kept after use.
    static constexpr int kCuttingItem = 2;
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeAmplitude = 30;
    // Bounces of the backgrounds per shake: the triangle wave has two cells per bounce.
    static constexpr float kShakeCells = 6;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Every touch is claimed while the rope is intact; one that lies on the rope, or slides onto
    // it, with item 2 selected cuts it.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;

    void cutRopeAndFallPressMachine();
    void updateShakeBG(float dt);

    engine::Layer* getBackgroundLayer() const { return backgroundLayer_; }
    engine::Sprite* getPress() const { return press_; }
    engine::Sprite* getRope() const { return rope_; }
    float getShakeTimeLeft() const { return shake_.getTimeLeft(); }

  private:
    void cutIfOnTheRope(engine::Touch* touch);
    void flattenHero();

    engine::Layer* backgroundLayer_ = nullptr;
    engine::Sprite* press_ = nullptr;
    engine::Sprite* rope_ = nullptr;
    BackgroundShake shake_{kShakeSeconds, kShakeAmplitude, kShakeCells};
};
