#pragma once

#include <functional>

#include "engine/scene/action.h"

namespace engine {

// An instant action that calls a stored function object, for the ends of action sequences.
// A function that captures `this` of a node relies on that node's cleanup stopping its actions
// (removal with cleanup, or the node's destruction) before the node is gone.
class CallBlock : public ActionInstant {
  public:
    // Autoreleased; holds a copy of `fn`, which must not be empty.
    static CallBlock* create(const std::function<void()>& fn);

    bool init(const std::function<void()>& fn);
    ~CallBlock() override;

    CallBlock* clone() const override;
    // Calling a function has no opposite: the reverse is a copy.
    CallBlock* reverse() const override;
    void update(float t) override;

  private:
    std::function<void()> fn_;
};

}  // namespace engine
