#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"
#include "game/stages/stage27/ufo_catcher_delegate.h"
#include "game/util/state_holder.h"

namespace engine {
class Sprite;
}

// A claw crane that sweeps left and right on its own at 512 points per second. On a tap it goes
// down and closes, carries what its delegate hands it, and drops it on the next tap; a loose grip
// may let go earlier. Its position is the bottom centre of the claw.
// States: 0 sweeping, 1 catching, 2 releasing.
class UFOCatcher : public engine::Layer, public StateHolder {
  public:
    static constexpr int kStateSweep = 0;
    static constexpr int kStateCatch = 1;
    static constexpr int kStateRelease = 2;
    // Grips: firm, or letting go on the way up, at the top, or later during the sweep.
    static constexpr int kGripFirm = 0;
    static constexpr int kGripDropRising = 1;
    static constexpr int kGripDropAtTop = 2;
    static constexpr int kGripDropSweeping = 3;
    static constexpr float kSweepSpeed = 512;
    static constexpr float kLeftTurn = 8;
    static constexpr float kRightTurn = 312;
    // Points per second, down and up.
    static constexpr float kCableSpeed = 256;
    static constexpr engine::Rect kCableRect{120, 0, 16, 272};
    static constexpr engine::Rect kClawClosedRect{0, 72, 112, 96};
    static constexpr engine::Rect kClawHalfOpenRect{0, 176, 112, 96};
    static constexpr engine::Rect kClawOpenRect{0, 280, 112, 96};

    // Autoreleased; null when the sheet cannot be loaded.
    static UFOCatcher* create();
    ~UFOCatcher() override;

    virtual UFOCatcherDelegate* getDelegate() const { return delegate_.get(); }
    // Not owned.
    virtual void setDelegate(UFOCatcherDelegate* delegate) { delegate_ = delegate; }
    virtual void nextState() { StateHolder::nextState(); }
    virtual void nextPhase() { StateHolder::nextPhase(); }
    bool init() override;
    void update(float dt) override;

    // While sweeping: goes down to `y` (parent space) to catch, or lets go of what it holds.
    void doCatchOrRelease(float y);
    // The dropped object has landed; the claw may close again.
    void targetTouchDown();
    void openArm(const std::function<void()>& callback);
    void closeArm(const std::function<void()>& callback);
    void playLoopSound();
    void stopLoopSound();

    float getSpeed() const { return speed_; }
    engine::Sprite* getClaw() const { return claw_; }
    engine::Sprite* getHeld() const { return held_; }
    bool isCarrying() const { return carrying_; }
    int getGrip() const { return grip_; }
    float getDropTime() const { return dropTime_; }

  private:
    void updateSweep(float dt);
    void updateCatch(float dt);
    void updateRelease(float dt);
    void grip(engine::Sprite* sprite);
    void release();
    // Runs the move at the cable's speed, then nextPhase(); returns its seconds.
    float moveCable(const engine::Point& to);
    void carry();
    // The catcher's position in the space of `space` (its own parent's space when null).
    engine::Point worldPositionIn(const engine::Node* space) const;

    engine::DelegateSlot<UFOCatcherDelegate> delegate_;
    float speed_ = 0;
    engine::Point home_;
    engine::Sprite* claw_ = nullptr;
    engine::Sprite* held_ = nullptr;
    bool carrying_ = false;
    float targetY_ = 0;
    int grip_ = kGripFirm;
    float dropTime_ = 0;
};
