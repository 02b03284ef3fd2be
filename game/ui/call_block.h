#pragma once

#include <functional>

#include "engine/scene/action.h"

// An instant action that calls a stored function object, for the ends of action sequences.
class CallBlock : public engine::ActionInstant {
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
