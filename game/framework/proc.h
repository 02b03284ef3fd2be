#pragma once

#include <algorithm>
#include <vector>

#include "game/util/play_sound.h"

// A two-level state machine: a mode, a phase inside the mode and the seconds since the mode
// was set, plus a queue of sounds that plays once at the end of the owner's frame.
class Proc {
  public:
    Proc() = default;
    virtual ~Proc() = default;

    void setMode(int newMode) {
        phase = 0;
        mode = newMode;
        time = 0;
    }
    void nextMode() { setMode(mode + 1); }
    void nextPhase() { ++phase; }

    // `name` is one of the se_ constants; it plays once, not looping.
    void playSe(const char* name) {
        if (name) playSound(name);
    }
    // Queues `name` for playRegisteredSe; the same pointer queued again is not added twice.
    void registSe(const char* name) {
        if (std::find(registeredSe_.begin(), registeredSe_.end(), name) == registeredSe_.end()) {
            registeredSe_.push_back(name);
        }
    }
    // Plays every queued sound once, in the order first queued, and empties the queue.
    void playRegisteredSe() {
        std::vector<const char*> queued;
        queued.swap(registeredSe_);
        for (const char* name : queued) playSe(name);
    }
    bool hasRegisteredSe() const { return !registeredSe_.empty(); }

    int mode = 0;
    int phase = 0;
    // Seconds since the mode was set; advances only where the owner adds the frame time.
    float time = 0;

  private:
    // Compared by pointer: every se_ constant is its own object.
    std::vector<const char*> registeredSe_;
};
