#pragma once

#include "engine/base/ref.h"
#include "engine/scene/action.h"

namespace engine {

// Runs an inner action over the same duration with its progress reshaped by ease(t); every
// ease maps 0 to 0 and 1 to 1.
class ActionEase : public ActionInterval {
  public:
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_; }
    virtual float ease(float t) const = 0;

  protected:
    RefPtr<ActionInterval> inner_;
};

// An ease shaped by a rate (an exponent).
class EaseRateAction : public ActionEase {
  public:
    bool init(ActionInterval* action, float rate);
    float getRate() const { return rate_; }

  protected:
    float rate_ = 1;
};

// t^rate: starts slowly.
class EaseIn : public EaseRateAction {
  public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    // Null when the inner action has no reverse.
    EaseRateAction* reverse() const override;
    float ease(float t) const override;
};

// t^(1/rate): ends slowly.
class EaseOut : public EaseRateAction {
  public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    EaseRateAction* reverse() const override;
    float ease(float t) const override;
};

// ½(2t)^rate for the first half, 1 − ½(2 − 2t)^rate for the second.
class EaseInOut : public EaseRateAction {
  public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    EaseInOut* reverse() const override;
    float ease(float t) const override;
};

// 1 − 2^(−10t), and exactly 1 at the end.
class EaseExponentialOut : public ActionEase {
  public:
    static EaseExponentialOut* create(ActionInterval* action);
    EaseExponentialOut* clone() const override;
    float ease(float t) const override;
};

}  // namespace engine
