#pragma once

#include "engine/scene/layer.h"
#include "game/framework/proc.h"
#include "game/ui/local_key_dispatcher.h"

// A full-screen layer that runs on a Proc and owns the screen's back-key dispatcher. Dialogs
// opened on the screen are given getLocalKeyDispatcher() and attach their responders to it.
class GameProc : public engine::Layer, public Proc {
  public:
    LocalKeyDispatcher* getLocalKeyDispatcher() { return &localKeyDispatcher_; }

  private:
    LocalKeyDispatcher localKeyDispatcher_;
};
