/*
 * Makes the steps a script is played from, one factory for each kind of action, with focus
 * covering both gain and loss. A factory starts from a default step and sets only the fields its
 * kind uses, so the unused ones hold the same defaults in all steps made here.
 */
#include "hosts/desktop/script/script_step.h"

namespace desktop {

ScriptStep ScriptStep::advance(uint64_t frames, int line) {
    ScriptStep s;
    s.kind = Kind::Frames;
    s.frames = frames;
    s.line = line;
    return s;
}

ScriptStep ScriptStep::touch(engine::TouchDispatcher::Phase phase, int finger, double x, double y,
                             int line) {
    ScriptStep s;
    s.kind = Kind::Touch;
    s.phase = phase;
    s.finger = finger;
    s.x = x;
    s.y = y;
    s.line = line;
    return s;
}

ScriptStep ScriptStep::accel(double x, double y, double z, int line) {
    ScriptStep s;
    s.kind = Kind::Accel;
    s.x = x;
    s.y = y;
    s.z = z;
    s.line = line;
    return s;
}

ScriptStep ScriptStep::back(int line) {
    ScriptStep s;
    s.kind = Kind::Back;
    s.line = line;
    return s;
}

ScriptStep ScriptStep::solve(int line) {
    ScriptStep s;
    s.kind = Kind::Solve;
    s.line = line;
    return s;
}

ScriptStep ScriptStep::focus(bool gained, int line) {
    ScriptStep s;
    s.kind = gained ? Kind::Focus : Kind::Unfocus;
    s.line = line;
    return s;
}

ScriptStep ScriptStep::quit(int line) {
    ScriptStep s;
    s.kind = Kind::Quit;
    s.line = line;
    return s;
}

// Two steps that do the same but come from different script lines are unequal, and coordinates
// must match exactly, with no tolerance.
bool operator==(const ScriptStep& a, const ScriptStep& b) {
    return a.kind == b.kind && a.line == b.line && a.frames == b.frames && a.phase == b.phase &&
           a.finger == b.finger && a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace desktop
