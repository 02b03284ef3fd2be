#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_backend.h"

namespace engine {

// Hands every sound to the app's Java part through the JNI helper: static methods of
// org.milkatos.engine.SoundPlayer, which plays them (a SoundPool on a phone). The Java part
// answers a play with its own stream id (0 when it could not play); the ids the game sees are
// still the sound engine's, mapped here, so they keep its rules (never 0, never 0xFFFFFFFF).
// Without a VM or without the class every call is a no-op. Each call made or attempted goes to
// the event log as "java org/milkatos/engine/SoundPlayer.METHOD ARGS...". A Java exception
// thrown by a call is cleared there. Java's thread rules apply: call from the game's thread.
class JavaSoundBackend : public AudioBackend {
  public:
    static constexpr const char* kClassName = "org/milkatos/engine/SoundPlayer";

    void preload(const std::string& fullPath) override;
    void play(unsigned id, const std::string& fullPath, bool loop) override;
    void stop(unsigned id) override;
    // A looping sound plays until it is stopped; the Java part does not say when a one-shot
    // ends, so it counts as ended at once.
    bool isPlaying(unsigned id) const override;
    void pauseAll() override;
    void resumeAll() override;
    void stopAll() override;
    // 0 (silent) to 1 (full), for every sound from now on.
    void setVolume(float volume);

  private:
    struct OneShot {
        unsigned id = 0;
        int javaId = 0;
    };
    // One-shots never say that they ended, so only the latest few can still be stopped.
    static constexpr size_t kRememberedOneShots = 32;

    // The Java stream of the sound engine's id; 0 when it is not known.
    int takeJavaId(unsigned id);

    std::unordered_map<unsigned, int> loops_;  // the sound engine's id → the Java stream
    std::array<OneShot, kRememberedOneShots> oneShots_{};
    size_t nextOneShot_ = 0;
};

}  // namespace engine
