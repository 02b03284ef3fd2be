/*
 * Unfolds taps, drags and pinches into touch steps with one-frame advances between them, appended
 * to the caller's list. A drag adds 4 steps plus 2 for each move, a pinch 6 plus 3; the script
 * reader's size check counts on those 2 and 3.
 */
#include "hosts/desktop/script/gesture_steps.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {
using Phase = engine::TouchDispatcher::Phase;
}

uint64_t framesForSeconds(double seconds) {
    // Zero and negative times give 0, so the unsigned cast sees no negative value. 0.51 s is 30.6
    // frames and gives 31.
    return seconds <= 0 ? 0 : static_cast<uint64_t>(std::llround(seconds * 60.0));
}

void appendTap(std::vector<ScriptStep>& out, double x, double y, int line) {
    out.push_back(ScriptStep::touch(Phase::Began, 0, x, y, line));
    out.push_back(ScriptStep::advance(1, line));
    out.push_back(ScriptStep::touch(Phase::Ended, 0, x, y, line));
    out.push_back(ScriptStep::advance(1, line));
}

void appendDrag(std::vector<ScriptStep>& out, double x1, double y1, double x2, double y2,
                double seconds, int line) {
    // At least one move, even for 0 seconds, which also keeps the division below from being by
    // zero.
    const uint64_t moves = std::max<uint64_t>(1, framesForSeconds(seconds));
    out.push_back(ScriptStep::touch(Phase::Began, 0, x1, y1, line));
    out.push_back(ScriptStep::advance(1, line));
    for (uint64_t i = 1; i <= moves; ++i) {
        // Runs from 1/moves to 1, so the last move lands on the end point: 0 to 100 in 3 moves
        // gives about 33, 67 and 100.
        const double t = static_cast<double>(i) / static_cast<double>(moves);
        out.push_back(
            ScriptStep::touch(Phase::Moved, 0, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, line));
        out.push_back(ScriptStep::advance(1, line));
    }
    out.push_back(ScriptStep::touch(Phase::Ended, 0, x2, y2, line));
    out.push_back(ScriptStep::advance(1, line));
}

void appendPinch(std::vector<ScriptStep>& out, double cx, double cy, double d1, double d2,
                 double seconds, int line) {
    const uint64_t moves = std::max<uint64_t>(1, framesForSeconds(seconds));
    out.push_back(ScriptStep::touch(Phase::Began, 0, cx - d1 / 2, cy, line));
    out.push_back(ScriptStep::touch(Phase::Began, 1, cx + d1 / 2, cy, line));
    out.push_back(ScriptStep::advance(1, line));
    for (uint64_t i = 1; i <= moves; ++i) {
        const double n = static_cast<double>(moves), k = static_cast<double>(i);
        // Each finger's distance from the centre. From 100 apart to 40 in 3 moves, it is 40, 30,
        // then 20.
        const double half = (d1 + (d2 - d1) * k / n) / 2;
        out.push_back(ScriptStep::touch(Phase::Moved, 0, cx - half, cy, line));
        out.push_back(ScriptStep::touch(Phase::Moved, 1, cx + half, cy, line));
        out.push_back(ScriptStep::advance(1, line));
    }
    out.push_back(ScriptStep::touch(Phase::Ended, 0, cx - d2 / 2, cy, line));
    out.push_back(ScriptStep::touch(Phase::Ended, 1, cx + d2 / 2, cy, line));
    out.push_back(ScriptStep::advance(1, line));
}

}  // namespace desktop
