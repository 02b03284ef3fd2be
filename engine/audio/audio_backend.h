#pragma once

#include <string>

namespace engine {

// What plays the sounds. The front end (SoundEngine) hands out the ids.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void preload(const std::string& fullPath) = 0;
    virtual void play(unsigned id, const std::string& fullPath, bool loop) = 0;
    virtual void stop(unsigned id) = 0;
    virtual bool isPlaying(unsigned id) const = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual void stopAll() = 0;
};

}  // namespace engine
