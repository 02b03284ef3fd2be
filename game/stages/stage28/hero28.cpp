/*
 * Walks the hero between two fixed points and keeps his state in step with the walk. moveToBox()
 * and pressMachineStart() each accept a single state, leave the walk itself to moveNextPoint() and
 * then record the new state; arrive(), called when a walk ends, sets the resting one.
 */
#include "game/stages/stage28/hero28.h"

#include "engine/actions/action_move.h"
#include "engine/actions/call_block.h"
#include "engine/actions/sequence.h"
#include "game/stages/common/top_left_corner.h"

namespace {
constexpr float kPointALeft = 240;
constexpr float kPointBLeft = 68;
constexpr float kFloorTop = 296;
}  // namespace

bool Hero28::init(int stageIndex, const engine::Point& boxPoint) {
    if (!Hero::init(stageIndex)) return false;
    setAnchorPoint({0.5f, 0});
    pointA_ = positionFromTopLeft(*this, kPointALeft, kFloorTop);
    pointB_ = positionFromTopLeft(*this, kPointBLeft, kFloorTop);
    setPosition(pointA_);
    boxPoint_ = boxPoint;
    scheduleUpdate();
    return true;
}

void Hero28::die() {
    setState(kStateDead);
}

void Hero28::update(float) {}

void Hero28::moveNextPoint() {
    pointIndex_ = 1 - pointIndex_;
    const int target = pointIndex_;
    const engine::Point& to = target ? pointB_ : pointA_;
    setFlipX(to.x > getPositionX());
    // The time follows from the distance still to go, so a walk turned back halfway keeps the same
    // speed: 128 points take 128 / 256 = 0.5 seconds.
    engine::Action* walk = engine::Sequence::create(
        engine::MoveTo::create(engine::ccpDistance(getPosition(), to) / kSpeed, to),
        engine::CallBlock::create([this, target] { arrive(target); }));
    walk->setTag(kWalkActionTag);
    runAction(walk);
}

void Hero28::arrive(int pointIndex) {
    if (pointIndex == 1) {
        setState(kStateAtBox);
    } else {
        setState(kStateAtA);
        setFlipX(false);
    }
}

void Hero28::moveToBox() {
    if (state != kStateAtA) return;
    moveNextPoint();
    setState(kStateWalkingToBox);
}

void Hero28::pressMachineStart() {
    if (state != kStateWalkingToBox) return;
    // Left running, the old walk would still end in arrive(1) and put him at the box.
    stopActionByTag(kWalkActionTag);
    moveNextPoint();
    setState(kStateWalkingBack);
}
