/*
 * Keeps the hero walking through a chain of actions: each walk ends in a call to moveNextPoint(),
 * which draws a new speed and pause and starts the next one. One tag marks every walk, so die()
 * can break the chain at any point.
 */
#include "game/stages/stage08/hero8.h"

#include "engine/actions/action_move.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/mersenne_twister.h"

namespace {
constexpr float kPointALeft = 32;
constexpr float kPointBLeft = 232;
constexpr float kFloorTop = 226;
// Points per second: kMinSpeed plus a draw below kSpeedSpread.
constexpr uint32_t kMinSpeed = 96;
// Speeds run from 96 to 255, so the 200 points between the ends take about 0.8 to 2.1 s.
constexpr uint32_t kSpeedSpread = 160;
// Frames of 1/60 s: kMinPauseFrames plus a draw below kPauseSpread.
constexpr uint32_t kMinPauseFrames = 30;
// Gives 30 to 59 frames, or 0.5 to just under 1 s.
constexpr uint32_t kPauseSpread = 30;
}  // namespace

bool Hero8::init(int stageIndex) {
    if (!Hero::init(stageIndex)) return false;
    setAnchorPoint({0.5f, 0});
    pointA_ = positionFromTopLeft(*this, kPointALeft, kFloorTop);
    pointB_ = positionFromTopLeft(*this, kPointBLeft, kFloorTop);
    setPosition(pointA_);
    // moveNextPoint() flips the index first, so 0 here makes B the first target.
    pointIndex_ = 0;
    moveNextPoint();
    return true;
}

void Hero8::moveNextPoint() {
    pointIndex_ = 1 - pointIndex_;
    const engine::Point target = pointIndex_ ? pointB_ : pointA_;
    setFlipX(target.x > getPositionX());
    const float speed = static_cast<float>(MT_rand() % kSpeedSpread + kMinSpeed);
    const float pause = static_cast<float>(MT_rand() % kPauseSpread + kMinPauseFrames) / 60.0f;
    engine::Action* walk = engine::Sequence::create(
        engine::MoveTo::create(engine::ccpDistance(getPosition(), target) / speed, target),
        engine::DelayTime::create(pause), engine::CallBlock::create([this] { moveNextPoint(); }));
    walk->setTag(kWalkActionTag);
    runAction(walk);
}

void Hero8::die() {
    // Without this the pending callback would set him walking again after his death.
    stopActionByTag(kWalkActionTag);
    nextState();
    Hero::die();
}
