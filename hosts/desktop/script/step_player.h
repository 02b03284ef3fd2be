#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "hosts/desktop/script/script_step.h"

namespace desktop {

// Plays primitive steps into the director exactly as a device would deliver them: touches as
// frame pixels through the view, the back key and the accelerometer between frames, one
// Director::stepFrame per frame. While the director is not animating (the game went to the
// background) frames pass without stepping it, as a window without the focus draws nothing.
class StepPlayer {
  public:
    // `stopAt` is the frame count at which the run must stop, asked before every frame (it may
    // move, as --until-clear moves it). `host` carries out what only the run can do: solve,
    // focus, unfocus (after the player cancelled every finger still down) and quit.
    StepPlayer(std::function<uint64_t()> stopAt, std::function<void(const ScriptStep&)> host);

    // False once the run has reached its stop, or `deadline` (a frame count) for this step.
    bool play(const ScriptStep& step, uint64_t deadline = UINT64_MAX);
    // Advances frames until the stop; the idle end of a run.
    void runToStop();

  private:
    static constexpr int kFingers = 10;

    bool advance(uint64_t frames, uint64_t deadline);
    void queueTouch(const ScriptStep& step);
    void cancelFingers();

    std::function<uint64_t()> stopAt_;
    std::function<void(const ScriptStep&)> host_;
    // The last event of each finger still down, so losing the focus can cancel it where it is.
    std::array<std::optional<ScriptStep>, kFingers> down_;
};

}  // namespace desktop
