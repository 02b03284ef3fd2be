#pragma once

#include "engine/input/keypad_dispatcher.h"
#include "engine/input/touch_delegate.h"
#include "engine/scene/node.h"

namespace engine {

enum class TouchMode { AllAtOnce, OneByOne };

// A full-screen node that can take touches, the back key and the accelerometer. It registers
// each in onEnter (touch, then keypad, then accelerometer) and removes them in onExit; enabling
// or disabling while running takes effect at once. One-by-one registration swallows. A layer
// freed while still registered leaves the dispatchers as it is destroyed.
class Layer : public Node,
              public TargetedTouchDelegate,
              public StandardTouchDelegate,
              public KeypadDelegate,
              public AccelerometerDelegate {
  public:
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    // Registers with the touch dispatcher; overridable for other priorities or swallowing.
    virtual void registerWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    // Samples arrive once per frame whatever the interval; kept for the game's calls.
    void setAccelerometerInterval(float) {}
    void didAccelerate(const Acceleration&) override {}

    void onEnter() override;
    void onExit() override;

  private:
    void unregisterTouch();

    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool keypadEnabled_ = false;
    bool accelerometerEnabled_ = false;
};

// A layer filled with one colour; its opacity is the colour's alpha.
class LayerColor : public Layer {
  public:
    bool init() override;
    bool init(const Color4B& color);
    bool init(const Color4B& color, float width, float height);
    void draw(RenderQueue& queue, const AffineTransform& nodeToWorld,
              uint8_t displayedOpacity) override;
};

}  // namespace engine
