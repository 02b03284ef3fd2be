#pragma once

#include "game/ui/frame_layer.h"
#include "game/ui/local_key_responder.h"

class LocalKeyDispatcher;

// Announces the version update over the title, once per installation. Closes through its frame
// (a tap once it has been open 3 s) or the back key when its screen routes the key to it.
class UpdateDialog : public FrameLayer, public LocalKeyResponder {
  public:
    // `dispatcher` is the title screen's, not owned.
    bool init(LocalKeyDispatcher* dispatcher);
    void onEnter() override;
    void onExit() override;
    // Closes the frame with no callback; always consumes the key.
    bool onBackKeyClicked() override;

  private:
    // The dialog opens only for a dispatcher: the frame's own init is not for its users.
    using FrameLayer::init;

    void addTexts(engine::Node* frame);
};
