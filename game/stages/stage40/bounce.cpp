/*
 * Works out where a ball goes after a wall, a box or the bar, and at what angle the first shot
 * leaves. The functions keep no state: the two bounce functions correct the caller's position and
 * direction in place.
 */
#include "game/stages/stage40/bounce.h"

#include <algorithm>
#include <cmath>

namespace stage40 {
namespace {
// sin 60 degrees: a ball already steeper than this keeps its angle off a wall.
constexpr float kSteep = 0.8660254f;
constexpr float kMinLaunchDegrees = 30;
constexpr float kMaxLaunchDegrees = 150;
constexpr float kBarSpreadDegrees = 60;
}  // namespace

engine::Point unitAtDegrees(float degrees) {
    return engine::ccpForAngle(engine::degreesToRadians(degrees));
}

int bounceOffWalls(engine::Point& p, engine::Point& dir) {
    int walls = 0;
    // A ball going left at 150 degrees has dir.y 0.5 and leaves at 60; one at 100 degrees has 0.98
    // and is just mirrored to 80. A falling or level ball leaves at -60.
    if (p.x < kLeftWall) {
        ++walls;
        dir.x = -dir.x;
        p.x = kLeftWall;
        if (dir.y < kSteep) dir = unitAtDegrees(dir.y > 0 ? 60 : -60);
    } else if (p.x > kRightWall) {
        ++walls;
        dir.x = -dir.x;
        p.x = kRightWall;
        if (dir.y < kSteep) dir = unitAtDegrees(dir.y > 0 ? 120 : -120);
    }
    if (p.y > kTopWall) {
        ++walls;
        dir.y = -dir.y;
        p.y = kTopWall;
        if (-dir.y < kSteep) dir = unitAtDegrees(dir.x > 0 ? -45 : -135);
    }
    return walls;
}

BoxHit bounceOffBox(const engine::Rect& box, engine::Point from, engine::Point& p,
                    engine::Point& dir) {
    BoxHit hit;
    // Coming from beyond a corner turns both axes, which sends the ball straight back.
    if (from.x > box.getMaxX()) {
        p.x = box.getMaxX() + kBoxMargin;
        dir.x = -dir.x;
        hit.leftOrRight = true;
    } else if (from.x < box.getMinX()) {
        p.x = box.getMinX() - kBoxMargin;
        dir.x = -dir.x;
        hit.leftOrRight = true;
    }
    if (from.y > box.getMaxY()) {
        p.y = box.getMaxY() + kBoxMargin;
        dir.y = -dir.y;
        hit.top = true;
    } else if (from.y < box.getMinY()) {
        p.y = box.getMinY() - kBoxMargin;
        dir.y = -dir.y;
        hit.bottom = true;
    }
    return hit;
}

engine::Point launchDirection(engine::Point barPosition, engine::Point touchStart) {
    const engine::Point offset = touchStart - barPosition;
    if (offset == engine::PointZero) return unitAtDegrees(90);
    // A finger below the bar is mirrored upwards: 100 right and 100 below gives 45 degrees.
    const engine::Point upwards{offset.x, std::abs(offset.y)};
    const float degrees = engine::radiansToDegrees(engine::ccpToAngle(upwards));
    return unitAtDegrees(std::clamp(degrees, kMinLaunchDegrees, kMaxLaunchDegrees));
}

engine::Point directionOffBar(float hitX, float barX, float barWidth) {
    // On a bar 64 wide, a hit 16 right of the middle gives 90 - 16 / 64 * 60 = 75 degrees.
    return unitAtDegrees(90 - (hitX - barX) / barWidth * kBarSpreadDegrees);
}

}  // namespace stage40
