#pragma once

#include <cstdint>

#include "engine/input/touch_dispatcher.h"

namespace desktop {

// One primitive thing a script does. Only Frames advances time; the others act between frames,
// in order, so everything queued before a Frames step arrives in its first frame. Focus and
// Unfocus are the window gaining and losing the focus; Quit ends the run as a closed window does.
struct ScriptStep {
    enum class Kind { Frames, Touch, Accel, Back, Solve, Focus, Unfocus, Quit };

    Kind kind = Kind::Frames;
    int line = 0;         // where it came from in the script (0 for generated steps)
    uint64_t frames = 0;  // Frames
    engine::TouchDispatcher::Phase phase = engine::TouchDispatcher::Phase::Began;  // Touch
    int finger = 0;                                                                // Touch: 0-9
    double x = 0, y = 0, z = 0;  // Touch: design points, origin lower left. Accel: g.

    static ScriptStep advance(uint64_t frames, int line = 0);
    static ScriptStep touch(engine::TouchDispatcher::Phase phase, int finger, double x, double y,
                            int line = 0);
    static ScriptStep accel(double x, double y, double z, int line = 0);
    static ScriptStep back(int line = 0);
    static ScriptStep solve(int line = 0);
    static ScriptStep focus(bool gained, int line = 0);
    static ScriptStep quit(int line = 0);
};

bool operator==(const ScriptStep& a, const ScriptStep& b);

}  // namespace desktop
