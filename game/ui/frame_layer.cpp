/*
 * Opens and closes a dialog by scaling its frame node, using elapsed_ as the marker of whether
 * input is accepted. Construction sets the opening mark, the end of openFrame resets it to 0, and
 * closeFrame sets the closing mark until the layer is removed. A dialog without a frame node takes
 * the same path, only without animation.
 */
#include "game/ui/frame_layer.h"

#include "engine/actions/action_ease.h"
#include "engine/actions/action_scale.h"
#include "engine/actions/call_block.h"
#include "engine/actions/sequence.h"
#include "engine/scene/layer.h"
#include "engine/scene/scale9_sprite.h"

namespace {
// Negative, so neither mark can be mistaken for the 0 at which waiting starts.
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
        // Reset before the callback, so that `onOpened` already finds the dialog waiting.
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
    // Set before the animation starts, so a second tap during the shrinking cannot start another
    // close.
    elapsed_ = kClosing;
    FrameLayer* layer = this;
    auto closed = [layer, onClosed] {
        if (onClosed) onClosed();
        // Last, since removal may destroy the layer and `onClosed` may still need it.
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
    // The touch is claimed even when no close starts, such as during the opening.
    return true;
}

engine::Layer* FrameLayer::addFramedContent(engine::Size size, engine::Point centre,
                                            engine::Point contentOffset) {
    constexpr const char* kSheet = "main_obj.png";
    constexpr engine::Rect kFrameRect{416, 0, 48, 48};
    // The 48 point picture keeps 16 point borders; only the middle 16 points stretch, so corners
    // hold their shape at any size.
    constexpr engine::Rect kFrameCaps{16, 16, 16, 16};
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create(kSheet, kFrameRect, kFrameCaps);
    if (!frame) return nullptr;
    frame->setContentSize(size);
    frame->setPosition(centre);
    addChild(frame);
    setFrameNode(frame);
    engine::Layer* content = engine::create<engine::Layer>();
    content->setAnchorPoint(engine::PointZero);
    content->setPosition(contentOffset);
    // A child of the frame, so the content scales along with it.
    frame->addChild(content);
    return content;
}
