#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/input/touch_dispatcher.h"

namespace desktop {

// Writes what a player does in the window as a script that --headless replays to the same
// event log: each touch, the accelerometer whenever its reading changes, the back key and the
// focus, in order, with the frames that passed between them. The window's clock must be the
// fixed step, as the runner's is.
class SessionRecorder {
  public:
    using Sink = std::function<void(const std::string& line)>;
    // Lines go to `sink` without their newline, as soon as they are known.
    explicit SessionRecorder(Sink sink) : sink_(std::move(sink)) {}

    // The header: the seed the run was launched with, and the launch flags (those a replay
    // needs besides the script) as a comment for the reader. Before anything else.
    void start(uint32_t seed, const std::string& launchFlags);
    // `viewPoint` is where the director takes the touch to be, in design points with y down
    // (engine::View::pixelToDesignView); `designHeight` is the design area's height. Cancelled
    // touches are not written: the window cancels only when it loses the focus, and an
    // 'unfocus' line cancels every finger still down when it is played.
    void touch(engine::TouchDispatcher::Phase phase, int finger, engine::Point viewPoint,
               float designHeight);
    // The reading about to be delivered; a line only when it differs from the last one.
    void accel(double x, double y, double z);
    void back();
    void focus(bool gained);
    // A comment line, for the person reading the script.
    void comment(const std::string& text);
    // One Director::stepFrame has passed.
    void frame();
    // The frames still untold and the closing 'quit'. Nothing is written after it.
    void finish();

  private:
    void write(const std::string& line);

    Sink sink_;
    uint64_t untoldFrames_ = 0;
    double x_ = 0, y_ = 0, z_ = -1;  // the reading a script starts with
    bool finished_ = false;
};

}  // namespace desktop
