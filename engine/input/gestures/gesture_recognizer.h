#pragma once

#include <cstdint>
#include <functional>

#include "engine/data/notification_center.h"
#include "engine/input/touch_delegate.h"
#include "engine/scene/node.h"

namespace engine {

// Base of the gesture recognizers: a node added as a child of the layer it listens over. While
// running it is a one-by-one touch handler at priority 0, registered after its parent, so it is
// served before a parent layer at the same priority. It claims the touches it follows without
// swallowing them (unless told to cancel other handlers' touches), so the parent layer, menus and
// multi-touch handlers still see every touch.
class GestureRecognizer : public Node, public TargetedTouchDelegate {
  public:
    static constexpr int kTouchPriority = 0;

    ~GestureRecognizer() override;

    // `target` is not retained: it is normally the parent that owns this recognizer.
    // The selector receives the gesture object of the recognizer's kind.
    void setTarget(Ref* target, SEL_CallFuncO selector);
    // Replaces the target and selector; an empty function clears it.
    void setCallback(std::function<void(Ref* gesture)> callback);
    // On: a touch this recognizer claims is hidden from the handlers served after it.
    // Takes effect at the next onEnter.
    void setCancelsTouchesInView(bool cancels) { cancelsTouches_ = cancels; }
    bool getCancelsTouchesInView() const { return cancelsTouches_; }

    // `location` in screen points: inside when it lies in the parent's content box (edges count),
    // which for a layer is the whole screen. Nothing is inside without a parent.
    bool isPositionInBounds(const Point& location) const;

    void onEnter() override;
    void onExit() override;

  protected:
    // Forgets any gesture in progress (the recognizer left the scene).
    virtual void reset() {}
    // Hands `gesture` to the target or the callback.
    void report(Ref* gesture);
    // Whole milliseconds of the game clock: exact for the fixed 1/60 s step.
    static int64_t nowMilliseconds();

  private:
    Ref* target_ = nullptr;
    SEL_CallFuncO selector_ = nullptr;
    std::function<void(Ref*)> callback_;
    bool cancelsTouches_ = false;
    bool registered_ = false;
};

}  // namespace engine
