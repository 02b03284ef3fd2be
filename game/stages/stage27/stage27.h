#pragma once

#include "game/framework/game.h"
#include "game/stages/stage27/ufo_catcher_delegate.h"

namespace engine {
class Sprite;
}

class UFOCatcher;

// The crane game: a tap sends the sweeping claw down onto the hero, a second tap drops him where
// the crane stands. Dropped within 16 points of the pit he falls in; anywhere else he lands.
class Stage27 : public Game, public UFOCatcherDelegate {
  public:
    // States while the stage is played.
    static constexpr int kStateOnGround = 1;
    static constexpr int kStateInClaw = 2;
    static constexpr int kStateFalling = 3;
    // Phases of the falling state.
    static constexpr int kFallToGround = 0;
    static constexpr int kFallIntoPit = 1;

    static constexpr float kGroundY = 136;
    static constexpr float kShadowY = 111;
    static constexpr float kCatchDistance = 8;
    static constexpr float kPitDistance = 16;
    static constexpr engine::Rect kPitRect{64, 0, 48, 32};
    static constexpr engine::Rect kShadowRect{144, 0, 56, 16};

    using Game::init;
    virtual bool init(GameProc* host);

    bool onTouchBegan(engine::Touch* touch) override;
    engine::Sprite* ufoCatcherArmClose(float x) override;
    void ufoCatcherRelease(engine::Sprite* sprite) override;

    void update(float dt) override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    UFOCatcher* getCatcher() const { return catcher_; }
    engine::Sprite* getPit() const { return pit_; }
    engine::Sprite* getShadow() const { return shadow_; }

  private:
    void dropIntoPit();
    void dropOnGround();
    void land();
    void updateShadow();

    engine::Sprite* pit_ = nullptr;
    engine::Sprite* shadow_ = nullptr;
    UFOCatcher* catcher_ = nullptr;
};
