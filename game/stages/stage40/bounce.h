#pragma once

#include "engine/base/geometry.h"

// The geometry of the last stage's balls: walls, boxes, launch and bar angles. Directions are
// unit vectors; angles are in degrees counter-clockwise from +x.
namespace stage40 {

// The field: the ball's centre stays within these lines.
inline constexpr float kLeftWall = 4;
inline constexpr float kRightWall = 316;
inline constexpr float kTopWall = 388;
// How far outside a box a ball is put back after a hit.
inline constexpr float kBoxMargin = 4;

// The sides of a box that a ball came in through.
struct BoxHit {
    bool leftOrRight = false;
    bool top = false;
    bool bottom = false;

    int sides() const { return int{leftOrRight} + int{top} + int{bottom}; }
    bool any() const { return sides() > 0; }
};

engine::Point unitAtDegrees(float degrees);

// Turns `dir` off the side and top walls that `p` went past and puts `p` back on them; returns
// how many walls it touched. Off a side wall a ball leaves at 60 degrees unless it was already
// climbing more steeply; off the top at 45 degrees unless it falls more steeply than 60.
int bounceOffWalls(engine::Point& p, engine::Point& dir);

// For `p` inside `box`: for each axis on which `from` (where the ball was before this move) lay
// outside the box, puts `p` back outside that side and turns `dir` back along that axis. A ball
// that was already inside on both axes does not hit.
BoxHit bounceOffBox(const engine::Rect& box, engine::Point from, engine::Point& p,
                    engine::Point& dir);

// The first shot from the bar at `barPosition` towards a finger that went down at `touchStart`:
// always upwards, between 30 and 150 degrees; straight up when the finger is on the bar's
// position, where there is no direction to take.
engine::Point launchDirection(engine::Point barPosition, engine::Point touchStart);

// Off the bar's top: 90 degrees at its middle, tilting by up to 30 either way towards its ends,
// so that the player aims with the part of the bar a ball strikes.
engine::Point directionOffBar(float hitX, float barX, float barWidth);

}  // namespace stage40
