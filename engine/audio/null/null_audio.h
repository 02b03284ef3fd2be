#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// Plays nothing; records what it was asked so tests can check it.
class NullAudio : public AudioBackend {
  public:
    struct Call {
        std::string what;  // "preload", "play", "loop", "stop", "pause", "resume", "stopAll"
        unsigned id;
        std::string path;
    };

    void preload(const std::string& fullPath) override;
    void play(unsigned id, const std::string& fullPath, bool loop) override;
    void stop(unsigned id) override;
    bool isPlaying(unsigned id) const override;
    void pauseAll() override;
    void resumeAll() override;
    void stopAll() override;

    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

  private:
    std::vector<Call> calls_;
    std::vector<unsigned> looping_;
};

}  // namespace engine
