#pragma once

#include "engine/base/ref.h"

namespace engine {

class Node;

inline constexpr int kActionTagInvalid = -1;

// Base of every action. The action manager calls startWithTarget when the action is run,
// step(dt) once per frame, and stop when it is done or stopped.
class Action : public Ref {
  public:
    // A fresh copy, not started, for sequences, repeats and reversals.
    virtual Action* clone() const = 0;
    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    // t is the progress in [0, 1].
    virtual void update(float t) = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* target) { target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kActionTagInvalid;
};

class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;
    // The action played backwards; null for actions that have none.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

  protected:
    float duration_ = 0;
};

// Runs once, on its first step: update(1).
class ActionInstant : public FiniteTimeAction {
  public:
    bool init() { return true; }
    ActionInstant* clone() const override = 0;
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override = 0;

  private:
    bool done_ = false;
};

// Runs over a duration. The first step counts zero time (progress 0); every later step adds dt.
// Progress is elapsed / duration clamped to [0, 1]; an action of duration 0 jumps to 1.
class ActionInterval : public FiniteTimeAction {
  public:
    // Seconds; a negative or NaN duration counts as 0.
    bool initWithDuration(float duration);
    ActionInterval* clone() const override = 0;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float getElapsed() const { return elapsed_; }
    bool isFirstTick() const { return firstTick_; }

  protected:
    // The bookkeeping half of step: the first call counts zero time, later ones add dt.
    void advance(float dt);
    // elapsed / duration in [0, 1]; 1 for an action of duration 0.
    float progress() const;

    float elapsed_ = 0;
    bool firstTick_ = true;
};

}  // namespace engine
