#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "game/framework/game.h"

namespace engine {
class FiniteTimeAction;
class MenuItemToggle;
class Sprite;
class Touch;
}  // namespace engine

// Stage 32, "黒髪の勇者": of four boxes, the one right of the hero lifts when dragged up and falls
// back when let go; the button under it works only while it is held up, so one finger holds the
// box while another presses the button, which sets the ground under the hero on fire.
class Stage32 : public Game {
  public:
    // The stage's own states while it is played.
    static constexpr int kStateBurning = 2;
    static constexpr int kStateBurnt = 3;
    // Phases of the burning.
    static constexpr int kPhaseIgniting = 0;
    static constexpr int kPhaseLighting = 1;
    static constexpr int kPhaseFire = 2;

    // Action tags on the box.
    static constexpr int kShakeTag = 1;
    static constexpr int kReturnTag = 2;
    // The finger must be this far above the box's home before the box follows it.
    static constexpr float kLiftThreshold = 40;
    static constexpr float kHighestBoxY = 256;
    // Points per second of the fall back home.
    static constexpr float kReturnSpeed = 400;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Claims every touch on the box; one that comes while the box falls back does not catch it.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    // Only the holding finger lets the box go.
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void switchDown(engine::Ref* sender);
    void updateBox(float dt);
    void updateButton(float dt);
    // Autoreleased, tagged kShakeTag.
    engine::FiniteTimeAction* createShakeAction();
    // Autoreleased, tagged kReturnTag; the fall home takes (box y - home y) / kReturnSpeed.
    engine::FiniteTimeAction* createReturnAndShakeAction(bool shake);

    engine::MenuItemToggle* getButton() const { return button_; }
    engine::Sprite* getBox() const { return box_; }
    const engine::Point& getBoxHome() const { return boxHome_; }
    engine::Touch* getHoldingTouch() const { return holdingTouch_; }
    bool isBoxReturning() const;

  private:
    void addFixedBoxes();
    void addButton();
    void lightFire();
    void burnHero();

    engine::MenuItemToggle* button_ = nullptr;
    engine::Sprite* box_ = nullptr;
    engine::Point boxHome_;
    engine::RefPtr<engine::Touch> holdingTouch_;
};
