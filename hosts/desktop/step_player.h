#pragma once

#include <cstdint>
#include <functional>

#include "hosts/desktop/script_step.h"

namespace desktop {

// Plays primitive steps into the director exactly as a device would deliver them: touches as
// frame pixels through the view, the back key and the accelerometer between frames, one
// Director::stepFrame per frame.
class StepPlayer {
  public:
    // `stopAt` is the frame count at which the run must stop, asked before every frame (it may
    // move, as --until-clear moves it). `solve` carries out a solve step.
    StepPlayer(std::function<uint64_t()> stopAt, std::function<void(const ScriptStep&)> solve);

    // False once the run has reached its stop, or `deadline` (a frame count) for this step.
    bool play(const ScriptStep& step, uint64_t deadline = UINT64_MAX);
    // Advances frames until the stop; the idle end of a run.
    void runToStop();

  private:
    bool advance(uint64_t frames, uint64_t deadline);
    void queueTouch(const ScriptStep& step);

    std::function<uint64_t()> stopAt_;
    std::function<void(const ScriptStep&)> solve_;
};

}  // namespace desktop
