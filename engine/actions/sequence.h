#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/action.h"

namespace engine {

// Runs its actions one after another; its duration is the sum of theirs. Each action starts on
// the target when it begins, in the step in which the one before it completes, so an instant
// action at a boundary runs in that same step and instants at the front run at the first step.
// Null entries are skipped with a warning. A callback may stop the sequence or remove its
// target: the remaining actions are then not started.
class Sequence : public ActionInterval {
  public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest*... rest) {
        return create({first, rest...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    // The reversed actions in reverse order; null when one of them has no reverse.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;

  private:
    // `now` is in seconds since the start, at most the duration.
    void updateAt(float now);
    float beginOf(size_t index) const { return index ? ends_[index - 1] : 0; }

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<float> ends_;  // when each action completes, in seconds from the start
    size_t current_ = 0;       // the first action that has not completed
    bool currentStarted_ = false;
};

}  // namespace engine
