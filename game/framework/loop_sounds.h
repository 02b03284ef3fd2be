#pragma once

#include <utility>
#include <vector>

// The looping sounds a stage owns, by their se_ constant: each plays at most once at a time, and
// all of them stop when the owner is destroyed at the latest.
class LoopSounds {
  public:
    LoopSounds() = default;
    LoopSounds(const LoopSounds&) = delete;
    LoopSounds& operator=(const LoopSounds&) = delete;
    ~LoopSounds() { stopAll(); }

    // Starts `name` looping; nothing happens while it already loops.
    void play(const char* name);
    void stop(const char* name);
    void stopAll();
    bool isPlaying(const char* name) const;

  private:
    std::vector<std::pair<const char*, unsigned>> loops_;
};
