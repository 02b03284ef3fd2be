#pragma once

#include <cstdint>
#include <vector>

#include "hosts/desktop/script/script_step.h"

namespace desktop {

// Seconds of game time as whole frames of 1/60 s, rounded to the nearest.
uint64_t framesForSeconds(double seconds);

// The compound gestures as primitive steps; `line` is stamped on each. Points are design points.
// tap: down 0; one frame; up 0; one frame.
void appendTap(std::vector<ScriptStep>& out, double x, double y, int line = 0);
// drag: down 0 at the start; one frame; one move per frame along the line, reaching the end
// after `seconds` (at least one move); up 0 at the end; one frame.
void appendDrag(std::vector<ScriptStep>& out, double x1, double y1, double x2, double y2,
                double seconds, int line = 0);
// pinch: fingers 0 and 1 down `d1` apart about the centre; one frame; both move horizontally each
// frame until they are `d2` apart after `seconds`; both up; one frame.
void appendPinch(std::vector<ScriptStep>& out, double cx, double cy, double d1, double d2,
                 double seconds, int line = 0);

}  // namespace desktop
