#include "game/ui/frame_layer.h"

#include "engine/actions/action_ease.h"
#include "engine/actions/action_scale.h"
#include "engine/actions/call_block.h"
#include "engine/actions/sequence.h"

namespace {
constexpr float kOpening = -1;
constexpr float kClosing = -2;
}  // namespace

FrameLayer::FrameLayer() {
    elapsed_ = kOpening;
}

FrameLayer::~FrameLayer() = default;

void FrameLayer::openFrame(const std::function<void()>& onOpened) {
    FrameLayer* layer = this;
    auto opened = [layer, onOpened] {
        layer->elapsed_ = 0;
        if (onOpened) onOpened();
    };
    if (!frameNode_) {
        opened();
        return;
    }
    frameNode_->setScale(kClosedScale);
    frameNode_->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::ScaleTo::create(kOpenDuration, 1.0f), kEaseRate),
        engine::CallBlock::create(opened)));
}

bool FrameLayer::closeFrame(const std::function<void()>& onClosed) {
    if (!checkAccept()) return false;
    elapsed_ = kClosing;
    FrameLayer* layer = this;
    auto closed = [layer, onClosed] {
        if (onClosed) onClosed();
        layer->removeModalLayer();
    };
    if (!frameNode_) {
        closed();
        return true;
    }
    frameNode_->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::ScaleTo::create(kCloseDuration, kClosedScale), kEaseRate),
        engine::CallBlock::create(closed)));
    return true;
}

bool FrameLayer::onTouchBegan(engine::Touch*) {
    if (checkAccept()) closeFrame(nullptr);
    return true;
}
