/*
 * Plays sounds by matching the caller's ids to mixer channels. play loads the chunk or finds it in
 * the cache, starts it on a free channel and writes the id into channelIds_ at that channel's
 * index; stop and isPlaying search the same table to get from an id back to its channel. An entry
 * is not cleared when a sound ends by itself, so isPlaying also asks the mixer.
 */
#include "engine/audio/sdl2/sdl2_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/sdl2/alsa_messages.h"
#include "engine/base/log.h"

namespace engine {
namespace {
constexpr int kFirstChannelCount = 16;
constexpr int kMaxChannelCount = 256;
}  // namespace

std::unique_ptr<Sdl2Audio> Sdl2Audio::tryCreate() {
    silenceAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Shutting the subsystem down here waits for its device-watching thread, up to a tenth
        // of a second before the first frame; SDL_Quit at exit takes it down instead.
        return nullptr;
    }
    std::unique_ptr<Sdl2Audio> audio(new Sdl2Audio());
    // The table takes its length from the count the mixer reports, so each channel number is a
    // valid index.
    audio->channelIds_.assign(Mix_AllocateChannels(kFirstChannelCount), 0);
    return audio;
}

Sdl2Audio::~Sdl2Audio() {
    // Channels stop before their chunks are freed, so the mixer does not read released samples; -1
    // means every channel.
    Mix_HaltChannel(-1);
    for (auto& [path, sound] : chunks_) {
        if (sound) Mix_FreeChunk(sound);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Sdl2Audio::chunk(const std::string& fullPath) {
    for (const auto& [path, sound] : chunks_) {
        if (path == fullPath) return sound;
    }
    Mix_Chunk* sound = Mix_LoadWAV(fullPath.c_str());
    if (!sound)
        logWarning("cannot load sound \"%s\": %s; it stays silent", fullPath.c_str(),
                   Mix_GetError());
    // A failed load is cached too, as null, so later plays neither retry the file nor warn again.
    chunks_.emplace_back(fullPath, sound);
    return sound;
}

void Sdl2Audio::preload(const std::string& fullPath) {
    chunk(fullPath);
}

int Sdl2Audio::playOnFreeChannel(Mix_Chunk* sound, bool loop) {
    const int loops = loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, sound, loops);
    const int count = static_cast<int>(channelIds_.size());
    // Channels double from 16 through 32, 64 and 128 to 256; at that size a sound that finds no
    // free channel is dropped with -1.
    if (channel < 0 && count < kMaxChannelCount) {
        channelIds_.resize(Mix_AllocateChannels(count * 2), 0);
        channel = Mix_PlayChannel(-1, sound, loops);
    }
    return channel;
}

void Sdl2Audio::play(unsigned id, const std::string& fullPath, bool loop) {
    Mix_Chunk* sound = chunk(fullPath);
    if (!sound) return;
    const int channel = playOnFreeChannel(sound, loop);
    if (channel >= 0 && channel < static_cast<int>(channelIds_.size())) channelIds_[channel] = id;
}

int Sdl2Audio::channelOf(unsigned id) const {
    // 0 marks an unused channel, so searching for it would find an idle one.
    if (id == 0) return -1;
    for (size_t channel = 0; channel < channelIds_.size(); ++channel) {
        if (channelIds_[channel] == id) return static_cast<int>(channel);
    }
    return -1;
}

void Sdl2Audio::stop(unsigned id) {
    const int channel = channelOf(id);
    if (channel < 0) return;
    channelIds_[channel] = 0;
    Mix_HaltChannel(channel);
}

bool Sdl2Audio::isPlaying(unsigned id) const {
    const int channel = channelOf(id);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void Sdl2Audio::pauseAll() {
    Mix_Pause(-1);
}
void Sdl2Audio::resumeAll() {
    Mix_Resume(-1);
}

void Sdl2Audio::stopAll() {
    Mix_HaltChannel(-1);
    channelIds_.assign(channelIds_.size(), 0);
}

}  // namespace engine
