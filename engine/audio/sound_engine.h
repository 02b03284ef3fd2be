#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

// Short sound effects. Names are paths under the resource folder ("sound/se_ok.wav").
// Ids are never 0 and never 0xFFFFFFFF (the game uses that as "none"); stopping an unknown or
// finished id does nothing. Every play goes to the event log as "sound NAME" ("sound NAME loop").
class SoundEngine {
  public:
    static SoundEngine& shared();

    // Takes ownership. Null installs a silent backend, which is given no file names.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* backend() const { return backend_.get(); }

    void preloadEffect(const std::string& name);
    unsigned playEffect(const std::string& name, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // No music is ever played; these keep the platform's calls in place.
    void pauseBackgroundMusic() {}
    void resumeBackgroundMusic() {}

    // "sound/se_ok.wav" → "se_ok".
    static std::string logName(const std::string& name);

  private:
    SoundEngine();
    std::string pathFor(const std::string& name) const;

    std::unique_ptr<AudioBackend> backend_;
    bool silent_ = true;
    unsigned nextId_ = 1;
};

}  // namespace engine
