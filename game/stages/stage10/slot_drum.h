#pragma once

#include "engine/scene/layer.h"
#include "game/stages/stage10/slot_drum_delegate.h"
#include "game/util/state_holder.h"

namespace engine {
class Sprite;
}  // namespace engine

// One reel of the stage-10 slot machine: a strip of six 16-point pictures that scrolls down
// through the line at the drum's origin, picture by picture. A stop request slides on to the 7
// when it is one or two pictures away, and otherwise coasts on to a later picture.
// Made through create<SlotDrum>(drumNo).
class SlotDrum : public engine::Layer, public StateHolder {
  public:
    // States.
    static constexpr int kStateSpinningUp = 0;
    static constexpr int kStateSpinning = 1;
    static constexpr int kStateCoasting = 2;
    static constexpr int kStateSeeking = 3;
    static constexpr int kStateSliding = 4;
    static constexpr int kStateStopped = 5;

    static constexpr int kPictureCount = 6;
    static constexpr float kPictureHeight = 16;
    static constexpr float kStripHeight = kPictureCount * kPictureHeight;
    // Points per second, and per second squared while spinning up.
    static constexpr float kFullSpeed = 120;
    static constexpr float kAcceleration = 240;
    static constexpr float kCoastSeconds = 1.0f / 6.0f;

    using engine::Layer::init;
    // Drum 0, 1 or 2 (left, middle, right); false for any other number.
    virtual bool init(int drumNo);
    // Not owned.
    virtual SlotDrumDelegate* getDelegate() const { return delegate_.get(); }
    virtual void setDelegate(SlotDrumDelegate* delegate) { delegate_ = delegate; }
    virtual int getDrumNo() const { return drumNo_; }
    void update(float dt) override;

    // The picture on the line, or `offset` pictures above it (the ones still to come).
    int getPictureIndex(int offset) const;
    // Whether `pictureIndex` is this drum's 7; a negative index asks about the picture on the line.
    bool is7(int pictureIndex) const;
    // Scrolls the strip by `d` points (wrapping at 96) and places both copies of it.
    void addDrumRotation(float d);
    // Spins up from the current speed, which is full speed for a drum that has spun before.
    void start();
    // Only while spinning at full speed; otherwise ignored.
    void stop();
    bool isSpinuped() const { return state == kStateSpinning; }
    bool isStopped() const { return state == kStateStopped; }

    // Points in [0, 96): how far the strip has scrolled down.
    float getDrumRotation() const { return rotation_; }
    float getSpeed() const { return speed_; }
    int getTargetPicture() const { return targetPicture_; }
    engine::Sprite* getStripA() const { return stripA_; }
    engine::Sprite* getStripB() const { return stripB_; }

  private:
    void spinUp(float dt);
    void coast(float dt);
    void seek(float dt);
    void slide(float dt);
    // Back to the picture boundary just passed, at rest.
    void snap();

    engine::DelegateSlot<SlotDrumDelegate> delegate_;
    int drumNo_ = 0;
    float speed_ = 0;
    float rotation_ = 0;
    int targetPicture_ = 0;
    engine::Sprite* stripA_ = nullptr;
    engine::Sprite* stripB_ = nullptr;
};
