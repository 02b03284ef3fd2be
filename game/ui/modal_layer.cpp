/*
 * Counts the seconds since the layer became ready and lets a touch close it once the ignore-leave
 * time has passed.
 */
#include "game/ui/modal_layer.h"

ModalLayer::~ModalLayer() = default;

bool ModalLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    scheduleUpdate();
    return true;
}

void ModalLayer::update(float dt) {
    // A negative value stays negative, so the clock does not start by itself.
    if (elapsed_ >= 0) elapsed_ += dt;
}

bool ModalLayer::checkAccept() {
    return elapsed_ >= 0 && elapsed_ >= ignoreLeaveTime_;
}

bool ModalLayer::onTouchBegan(engine::Touch*) {
    if (checkAccept()) removeModalLayer();
    // Claimed even when it comes too early to close the layer.
    return true;
}

void ModalLayer::removeModalLayer() {
    // The parent may hold the last reference; the caller still runs on this object.
    engine::RetainGuard keepAlive(this);
    if (delegate_) delegate_->modalLayerClosed(this);
    removeFromParentAndCleanup(true);
}
