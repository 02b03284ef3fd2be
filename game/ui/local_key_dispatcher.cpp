/*
 * Keeps the list of back-key responders, newest first, and the links between both sides. Each
 * responder's attachedTo_ mirrors its place in a list, so whichever side is destroyed first can
 * clear the other's pointer.
 */
#include "game/ui/local_key_dispatcher.h"

#include <algorithm>

LocalKeyResponder::~LocalKeyResponder() {
    // Uses attachedTo_, since localKeyDispatcher_ may have been set to another dispatcher after
    // attaching.
    if (attachedTo_) attachedTo_->detach(this);
}

void LocalKeyResponder::attachToLocalKeyDispatcher() {
    if (localKeyDispatcher_) localKeyDispatcher_->attach(this);
}

void LocalKeyResponder::detachToLocalKeyDispatcher() {
    if (localKeyDispatcher_) localKeyDispatcher_->detach(this);
}

LocalKeyDispatcher::~LocalKeyDispatcher() {
    for (LocalKeyResponder* responder : responders_) {
        responder->attachedTo_ = nullptr;
        if (responder->localKeyDispatcher_ == this) responder->localKeyDispatcher_ = nullptr;
    }
}

void LocalKeyDispatcher::attach(LocalKeyResponder* responder) {
    if (!responder) return;
    // Leaving the old list first prevents a duplicate entry, and a place in two dispatchers.
    if (responder->attachedTo_) responder->attachedTo_->detach(responder);
    responders_.insert(responders_.begin(), responder);
    responder->attachedTo_ = this;
}

void LocalKeyDispatcher::detach(LocalKeyResponder* responder) {
    // When nothing was erased, attachedTo_ may point to another dispatcher and must stay.
    if (!responder || std::erase(responders_, responder) == 0) return;
    responder->attachedTo_ = nullptr;
}

bool LocalKeyDispatcher::dispatchBackKeyClicked() {
    const std::vector<LocalKeyResponder*> snapshot = responders_;
    for (LocalKeyResponder* responder : snapshot) {
        // Compares addresses only, because a responder detached by an earlier handler may already
        // be destroyed.
        if (std::find(responders_.begin(), responders_.end(), responder) == responders_.end()) {
            continue;
        }
        if (responder->onBackKeyClicked()) return true;
    }
    return false;
}
