#pragma once

#include "game/ui/modal_layer.h"

// The small closing window of the ending; it closes on a tap once it has been open 3 s.
class EndingWindow : public ModalLayer {
  public:
    static EndingWindow* create();
    bool init() override;

    // The modal layer's own delegate, under the window's names.
    ModalLayerDelegate* getModalLayerDelegate() const { return getDelegate(); }
    void setModalLayerDelegate(ModalLayerDelegate* delegate) { setDelegate(delegate); }
};
