#pragma once

#include "engine/scene/action.h"

namespace engine {

// Blinks `times` times: in each slice of 1/times of the progress the target is hidden for the
// first half and shown for the second. Stopping, or ending, restores the visibility at start.
class Blink : public ActionInterval {
  public:
    static Blink* create(float duration, unsigned times);
    bool init(float duration, unsigned times);
    Blink* clone() const override;
    Blink* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    unsigned times_ = 1;
    bool originalVisible_ = true;
};

}  // namespace engine
