#pragma once

#include <cstdint>

#include "engine/input/gestures/gesture_recognizer.h"

namespace engine {

inline constexpr int kPinchTypeClose = 1;
inline constexpr int kPinchTypeOpen = 2;

// What a pinch recognizer hands its target for each step.
class Pinch : public Ref {
  public:
    bool init(int type) {
        type_ = type;
        return true;
    }
    // kPinchTypeClose when the fingers are nearer together than when the gesture started,
    // kPinchTypeOpen when they are farther apart.
    int getType() const { return type_; }

  private:
    int type_ = 0;
};

// A gesture starts when a second finger goes down inside the bounds while one is held; the
// distance between the two then is the start distance. A step is reported at most once per frame,
// in any frame in which a move of either finger has changed the distance by at least kMinStep
// points since the last step (or the start); its type compares the distance with the start
// distance. Lifting either finger ends the gesture; a finger still down waits for a new second one.
class PinchGestureRecognizer : public GestureRecognizer {
  public:
    static constexpr float kMinStep = 1;

    static PinchGestureRecognizer* create();
    static PinchGestureRecognizer* create(Ref* target, SEL_CallFuncO selector);
    bool init() override;

    bool isPinching() const { return fingers_[1] != nullptr; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

  protected:
    void reset() override;

  private:
    float currentDistance() const;
    void release(Touch* touch);

    Touch* fingers_[2] = {nullptr, nullptr};
    float startDistance_ = 0;
    float stepDistance_ = 0;
    uint64_t stepFrame_ = 0;
    bool stepped_ = false;
};

}  // namespace engine
