#pragma once

#include <cstdint>

#include "engine/input/gestures/gesture_recognizer.h"

namespace engine {

inline constexpr int kSwipeDirectionRight = 1;
inline constexpr int kSwipeDirectionLeft = 2;
inline constexpr int kSwipeDirectionUp = 4;
inline constexpr int kSwipeDirectionDown = 8;
inline constexpr int kSwipeDirectionAll = 15;

// What a swipe recognizer hands its target.
class Swipe : public Ref {
  public:
    bool init(int direction, const Point& location);
    // One of the kSwipeDirection codes.
    int getDirection() const { return direction_; }
    // Where the finger lifted, in screen points.
    const Point& getLocation() const { return location_; }

  private:
    int direction_ = 0;
    Point location_;
};

// Follows one finger at a time. When it lifts inside the bounds, at least kMinDistance points
// from where it went down and at most kMaxDurationMs whole milliseconds of the game clock later
// (18 frames of 1/60 s count, 19 do not), the first of right, left, up, down whose travel along
// its axis is at least kMinDistance and that the direction mask allows is reported.
class SwipeGestureRecognizer : public GestureRecognizer {
  public:
    static constexpr float kMinDistance = 60;
    static constexpr int64_t kMaxDurationMs = 300;

    static SwipeGestureRecognizer* create();
    static SwipeGestureRecognizer* create(Ref* target, SEL_CallFuncO selector);
    bool init() override;

    // An OR of kSwipeDirection codes; all four by default.
    void setDirection(int mask) { directionMask_ = mask; }
    int getDirection() const { return directionMask_; }

    // The direction code for a finger that travelled from `start` to `end`; 0 for none.
    int directionFor(const Point& start, const Point& end) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

  protected:
    void reset() override;

  private:
    int directionMask_ = kSwipeDirectionAll;
    Touch* tracked_ = nullptr;
    Point start_;
    int64_t startMs_ = 0;
};

}  // namespace engine
