#pragma once

#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

// Plays the sounds through the browser's Web Audio (an AudioContext of the page): each file is
// read from the program's file system and decoded once, at its first preload or play; a sound
// asked for before it is decoded starts when it is. Browsers keep the context silent until the
// page's first touch or key (the page resumes it then). Muting is the page's (setMuted).
class WebAudio : public AudioBackend {
  public:
    WebAudio();
    void preload(const std::string& fullPath) override;
    void play(unsigned id, const std::string& fullPath, bool loop) override;
    void stop(unsigned id) override;
    bool isPlaying(unsigned id) const override;
    void pauseAll() override;
    void resumeAll() override;
    void stopAll() override;

    // Every sound on or off, now and for what plays later.
    static void setMuted(bool muted);
};

}  // namespace engine
