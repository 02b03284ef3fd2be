#pragma once

#include "engine/base/ref.h"
#include "engine/scene/action.h"

namespace engine {

// Runs `action` `times` times in a row; each round starts the action on the target afresh.
class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    // Null when the action has no reverse.
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    FiniteTimeAction* getInnerAction() const { return inner_; }

  private:
    // `rounds` is the time since the start in rounds of the action, at most `times`.
    void updateRounds(float rounds);

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

// Runs `action` again and again until stopped; never done. A round of duration 0 runs once per
// frame. Not a finite action, so it cannot be put in a sequence or a spawn.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    RepeatForever* clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    ActionInterval* getInnerAction() const { return inner_; }

  private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
