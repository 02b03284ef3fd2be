/*
 * Places flames in one sprite batch and runs the clock that reports the effect's end. fire() adds
 * a single flame with its own burn and removal actions. startCrossFire() adds the centre flame,
 * then queues pairs of a delay and a callback that reach placeRing() through placeCrossFire(); a
 * FireData child carries the ring number from one call to the next. The end clock is independent
 * of both, as it counts from the effect's first update and not from the first flame.
 */
#include "game/effects/fire_effect.h"

#include <cassert>
#include <cstdint>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/base/ref.h"
#include "game/effects/fire_data.h"
#include "game/effects/fire_sprite.h"

using engine::Point;

namespace {
constexpr float kBurnTime = 0.5f;
constexpr float kDieTime = 1.0f / 15.0f;
constexpr float kDieScale = 0.8f;
constexpr uint8_t kDieOpacity = 32;
constexpr float kRingInterval = 1.0f / 30.0f;
constexpr float kEighthTurn = 0.78539816f;

Point rotateEighthTurn(const Point& p) {
    return engine::ccpRotateByAngle(p, engine::PointZero, kEighthTurn);
}
}  // namespace

bool FireEffect::init(eFire kind) {
    const char* image = FireSprite::imageFile(kind);
    if (!image || !Layer::init()) return false;
    batch_ = engine::SpriteBatchNode::create(image, kBatchCapacity);
    if (!batch_) return false;
    kind_ = kind;
    addChild(batch_);
    scheduleUpdate();
    return true;
}

void FireEffect::onEnter() {
    assert(endCallback_ && "FireEffect: call setEndCallback before adding the effect");
    Layer::onEnter();
}

void FireEffect::update(float dt) {
    elapsed_ += dt;
    if (ended_ || elapsed_ <= kEndTime) return;
    // Set before the callback runs, so that nothing it triggers can report the end again.
    ended_ = true;
    if (endCallback_) endCallback_();
}

void FireEffect::fire(const Point& point) {
    FireSprite* flame = FireSprite::create(batch_->getTexture(), kind_);
    if (!flame) return;
    flame->setPosition(point.x, point.y - flame->getContentSize().width / 2);
    batch_->addChild(flame);
    flame->runAction(engine::Sequence::create(
        engine::DelayTime::create(kBurnTime),
        engine::Spawn::create(engine::ScaleTo::create(kDieTime, kDieScale),
                              engine::FadeTo::create(kDieTime, kDieOpacity)),
        engine::RemoveSelf::create()));
}

void FireEffect::startCrossFire(const Point& point) {
    fire(point);
    FireData* data = engine::create<FireData>();
    data->setCenter(point);
    data->setIndex(1);
    // The callbacks carry this node as a raw pointer, so it must stay a child until the last ring
    // is placed.
    addChild(data);
    std::vector<engine::FiniteTimeAction*> steps;
    for (int ring = 0; ring < kRingCount; ++ring) {
        // The delay comes first in each pair, so ring 1 appears after 1/30 s and ring 7 after 7/30
        // s.
        steps.push_back(engine::DelayTime::create(kRingInterval));
        steps.push_back(engine::CallFuncND::create(
            this, callfuncND_selector(FireEffect::placeCrossFire), data));
    }
    runAction(engine::Sequence::create(steps));
}

void FireEffect::placeCrossFire(engine::Node*, void* data) {
    placeRing(static_cast<FireData*>(data));
}

void FireEffect::placeRing(FireData* data) {
    const Point center = data->getCenter();
    // The reach is measured along the diagonal: ring 1 lies 48 points out, which after the turn is
    // about 34 points on each axis.
    const float reach = kRingSpacing * static_cast<float>(data->getIndex());
    for (const Point& arm : {Point{0, reach}, Point{0, -reach}, Point{reach, 0}, Point{-reach, 0}})
        fire(center + rotateEighthTurn(arm));
    data->setIndex(data->getIndex() + 1);
}
