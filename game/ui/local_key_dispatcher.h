#pragma once

#include <vector>

#include "game/ui/local_key_responder.h"

// Routes the back key to the most recently attached responder first. Responders are not owned.
// Attaching or detaching from inside onBackKeyClicked is safe: the press goes on over the
// responders attached when it began, skipping those detached since.
class LocalKeyDispatcher {
  public:
    LocalKeyDispatcher() = default;
    LocalKeyDispatcher(const LocalKeyDispatcher&) = delete;
    LocalKeyDispatcher& operator=(const LocalKeyDispatcher&) = delete;
    // Responders still attached forget this dispatcher.
    virtual ~LocalKeyDispatcher();

    // Inserts the responder at the front; one already attached moves to the front.
    void attach(LocalKeyResponder* responder);
    // Removes the given responder; nothing when it is not attached.
    void detach(LocalKeyResponder* responder);
    // Offers the key from the newest responder to the oldest, stopping at the first that
    // consumes it. Returns whether one did.
    virtual bool dispatchBackKeyClicked();

    const std::vector<LocalKeyResponder*>& getResponders() const { return responders_; }

  private:
    std::vector<LocalKeyResponder*> responders_;
};
