#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// Plays nothing. Holds only the looping sounds that are playing, so a run of any length stays
// the same size; a test that wants to see the calls asks for them to be kept.
class NullAudio : public AudioBackend {
  public:
    struct Call {
        std::string what;  // "preload", "play", "loop", "stop", "pause", "resume", "stopAll"
        unsigned id;
        std::string path;
    };
    enum class Calls { Forgotten, Kept };

    explicit NullAudio(Calls calls = Calls::Forgotten) : keepsCalls_(calls == Calls::Kept) {}

    void preload(const std::string& fullPath) override;
    void play(unsigned id, const std::string& fullPath, bool loop) override;
    void stop(unsigned id) override;
    bool isPlaying(unsigned id) const override;
    void pauseAll() override;
    void resumeAll() override;
    void stopAll() override;

    // Every call since the last clear(), when they are kept; empty otherwise.
    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

  private:
    void record(const char* what, unsigned id, const std::string& path);

    bool keepsCalls_;
    std::vector<Call> calls_;
    std::vector<unsigned> looping_;
};

}  // namespace engine
