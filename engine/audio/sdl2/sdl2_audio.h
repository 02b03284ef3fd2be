#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

// Sound effects through SDL2_mixer. Each play takes a free mixer channel (more are made when all
// are busy); an id belongs to its channel until the sound ends or another sound takes it, so a
// finished id is simply no longer playing. Loaded sounds stay cached; a file that cannot be
// loaded is warned about once and stays silent.
class Sdl2Audio : public AudioBackend {
  public:
    // Null, without any message, when no audio device can be opened; the audio subsystem is
    // then left to SDL_Quit.
    static std::unique_ptr<Sdl2Audio> tryCreate();
    ~Sdl2Audio() override;
    Sdl2Audio(const Sdl2Audio&) = delete;
    Sdl2Audio& operator=(const Sdl2Audio&) = delete;

    void preload(const std::string& fullPath) override;
    void play(unsigned id, const std::string& fullPath, bool loop) override;
    void stop(unsigned id) override;
    bool isPlaying(unsigned id) const override;
    void pauseAll() override;
    void resumeAll() override;
    void stopAll() override;

  private:
    Sdl2Audio() = default;
    Mix_Chunk* chunk(const std::string& fullPath);
    int channelOf(unsigned id) const;
    int playOnFreeChannel(Mix_Chunk* sound, bool loop);

    std::vector<std::pair<std::string, Mix_Chunk*>> chunks_;  // null: could not be loaded
    std::vector<unsigned> channelIds_;                        // the id each channel plays; 0: none
};

}  // namespace engine
