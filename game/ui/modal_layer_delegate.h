#pragma once

#include "engine/base/delegate_slot.h"

class ModalLayer;

// Told when a modal layer closes.
class ModalLayerDelegate : public engine::LeavingDelegate {
  public:
    virtual ~ModalLayerDelegate() = default;
    // The layer is about to be removed from its parent.
    virtual void modalLayerClosed(ModalLayer* layer) = 0;
};
