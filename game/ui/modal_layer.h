#pragma once

#include "engine/scene/layer.h"
#include "game/ui/modal_layer_delegate.h"

// A layer over the running screen that swallows every touch, ahead of every menu, until it
// closes. It accepts a closing touch once it has been ready for the ignore-leave time; a
// negative elapsed time means it accepts nothing and its clock is stopped.
class ModalLayer : public engine::Layer {
  public:
    // Ahead of the engine's menus (-128).
    static constexpr int kTouchPriority = -132;
    static constexpr float kDefaultIgnoreLeaveTime = 3.0f;

    ~ModalLayer() override;
    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;

    // Not owned.
    virtual ModalLayerDelegate* getDelegate() const { return delegate_.get(); }
    virtual void setDelegate(ModalLayerDelegate* delegate) { delegate_ = delegate; }
    // Seconds the layer must have been ready before a touch closes it.
    virtual float getIgnoreLeaveTime() const { return ignoreLeaveTime_; }
    virtual void setIgnoreLeaveTime(float seconds) { ignoreLeaveTime_ = seconds; }
    virtual bool checkAccept();
    // Tells the delegate, then removes the layer from its parent with cleanup.
    virtual void removeModalLayer();

    float getElapsed() const { return elapsed_; }

  protected:
    float elapsed_ = 0;

  private:
    engine::DelegateSlot<ModalLayerDelegate> delegate_;
    float ignoreLeaveTime_ = kDefaultIgnoreLeaveTime;
};
