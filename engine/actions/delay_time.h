/*
 * Declares an action that only takes up time: update() is empty, and the duration is left to the
 * ActionInterval base.
 */
#pragma once

#include "engine/scene/action.h"

namespace engine {

// Waits; changes nothing.
class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float) override {}
};

}  // namespace engine
