#pragma once

#include "engine/scene/sprite.h"
#include "game/stages/stage08/press_machine_delegate.h"

// The head of a press that hangs from the ceiling: each accepted press winds up, slams 125
// points down, rests, and rises back to where it was. Made by create().
class PressMachine : public engine::Sprite {
  public:
    static constexpr int kPressActionTag = 1;
    static constexpr float kWindUpSeconds = 2.0f / 3.0f;
    static constexpr float kStrokeSeconds = 1.0f / 12.0f;
    static constexpr float kStrokeLength = 125;
    static constexpr float kRestSeconds = 1.0f / 6.0f;
    static constexpr float kRiseSeconds = 2.0f / 3.0f;

    static PressMachine* create();

    using engine::Sprite::init;
    bool init() override;

    // Starts one cycle from the current position; false, and nothing happens, while a cycle runs.
    bool doPress();

    // Not owned. Without a delegate the head still moves but makes no sound.
    virtual PressMachineDelegate* getDelegate() const { return delegate_.get(); }
    virtual void setDelegate(PressMachineDelegate* delegate) { delegate_ = delegate; }
    virtual int getMachineSize() const { return machineSize_; }
    virtual void setMachineSize(int size) { machineSize_ = size; }
    // True while the head rises back to rest.
    virtual bool getAscending() const { return ascending_; }
    virtual void setAscending(bool ascending) { ascending_ = ascending; }

  private:
    void touchDown();
    void startRising();

    engine::DelegateSlot<PressMachineDelegate> delegate_;
    int machineSize_ = 2;
    bool ascending_ = false;
};
