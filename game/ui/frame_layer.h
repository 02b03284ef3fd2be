#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "game/ui/modal_layer.h"

namespace engine {
class Layer;
}

// A modal dialog whose frame pops in and out. It accepts nothing while opening (from creation
// until the open animation ends) or closing (from closeFrame on).
class FrameLayer : public ModalLayer {
  public:
    static constexpr float kClosedScale = 0.2f;
    static constexpr float kOpenDuration = 0.2f;
    static constexpr float kCloseDuration = 0.1f;
    static constexpr float kEaseRate = 2.0f;

    FrameLayer();
    ~FrameLayer() override;

    // Grows the frame from 0.2 to full size; when it is done the dialog starts waiting and
    // `onOpened` (may be empty) is called.
    virtual void openFrame(const std::function<void()>& onOpened);
    // Only while the dialog accepts: shrinks the frame, calls `onClosed` (may be empty), then
    // removeModalLayer. Returns whether the close started.
    virtual bool closeFrame(const std::function<void()>& onClosed);
    bool onTouchBegan(engine::Touch* touch) override;

    // The node the animations scale: a child the subclass creates in its init.
    engine::Node* getFrameNode() const { return frameNode_.get(); }

  protected:
    void setFrameNode(engine::Node* frame) { frameNode_ = frame; }
    // The game's dialog frame: the stretched frame picture of the main sheet, `size` points big
    // and centred on `centre`, becomes the frame node. Returns the content layer placed on it at
    // `contentOffset`, or null when the frame picture cannot be made.
    engine::Layer* addFramedContent(engine::Size size, engine::Point centre,
                                    engine::Point contentOffset);

  private:
    engine::RefPtr<engine::Node> frameNode_;
};
