/*
 * Links slots and delegates both ways: join and leave edit the delegate's list, and the delegate's
 * destructor clears each slot still on it.
 */
#include "engine/base/delegate_slot.h"

#include <algorithm>

namespace engine {

LeavingDelegate::~LeavingDelegate() {
    for (DelegateSlotLink* slot : slots_) {
        // Cleared so that the slot's later leave() returns early instead of searching a destroyed
        // list.
        slot->joined_ = nullptr;
        slot->forget();
    }
}

void DelegateSlotLink::join(LeavingDelegate& delegate) {
    joined_ = &delegate;
    delegate.slots_.push_back(this);
}

void DelegateSlotLink::leave() {
    if (!joined_) return;
    std::vector<DelegateSlotLink*>& slots = joined_->slots_;
    slots.erase(std::find(slots.begin(), slots.end(), this));
    joined_ = nullptr;
}

}  // namespace engine
