#pragma once

#include <memory>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "game/framework/game.h"

namespace engine {
class FiniteTimeAction;
class MenuItemSprite;
class Sprite;
class Touch;
}  // namespace engine

class VelocityTracker;

// Stage 15, "老子": a pot lifted high and slammed down fast breaks and frees a twinkle that gives
// item 0; item 0 used on the box lets out a gas that fells the hero.
class Stage15 : public Game {
  public:
    // The stage's own state once the pot is broken.
    static constexpr int kStatePotBroken = 2;
    // Phases of that state.
    static constexpr int kPhaseWaitingForTheBox = 0;
    static constexpr int kPhaseGassing = 1;
    static constexpr int kPhaseFading = 2;
    static constexpr int kPhaseFaded = 3;

    static constexpr int kItemId = 0;
    static constexpr int kBoxTag = 0;
    static constexpr int kPotShakeActionTag = 1;
    static constexpr int kPotReturnActionTag = 2;
    // The slam is judged on the finger's speed over this last stretch of game time.
    static constexpr double kTrackerWindow = 1.0 / 6.0;
    // Above the pot's rest: the highest it is carried, what counts as lifted high, the drag that
    // picks it up, what counts as back down for the slam, and the return that ends in a wobble.
    static constexpr float kLiftLimit = 240;
    static constexpr float kLiftedHigh = 160;
    static constexpr float kDragStart = 40;
    static constexpr float kSlamBottom = 10;
    static constexpr float kWobbleHeight = 40;
    // Points per second downwards.
    static constexpr float kSlamSpeed = 500;
    static constexpr float kReturnSpeed = 400;
    static constexpr float kGasSeconds = 1.8f;

    Stage15();
    ~Stage15() override;

    using Game::init;
    virtual bool init(GameProc* host);
    void update(float dt) override;
    // Takes a touch on the pot while it is played and the pot is not on its way back.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Tests no state: item 0 is only to be had from the broken pot, so it cannot be selected
    // before the pot is broken.
    void boxButtonDown(engine::Ref* sender);
    // Carries the pot with the tracked finger and breaks it on a fast slam after a high lift.
    void updateSwip(float dt);
    engine::FiniteTimeAction* createPotShakeAction();
    engine::FiniteTimeAction* createPotReturnAndShakeAction(bool shake);

    engine::Sprite* getPot() const { return pot_; }
    engine::MenuItemSprite* getBox() const { return box_; }
    VelocityTracker* getVelocityTracker() const { return tracker_.get(); }
    engine::Touch* getTrackedTouch() const { return trackedTouch_.get(); }
    const engine::Point& getPotRestPosition() const { return potRest_; }
    bool isLiftedHigh() const { return liftedHigh_; }
    bool isDragStarted() const { return dragStarted_; }

  private:
    void addBox();
    void addPots();
    bool isPotReturning() const;
    void breakPot();
    void gasTheHero();

    engine::Sprite* pot_ = nullptr;
    engine::MenuItemSprite* box_ = nullptr;
    std::unique_ptr<VelocityTracker> tracker_;
    // Held, so the finger is read safely however it ends.
    engine::RefPtr<engine::Touch> trackedTouch_;
    engine::Point potRest_;
    bool liftedHigh_ = false;
    bool dragStarted_ = false;
};
