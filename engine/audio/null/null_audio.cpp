/*
 * Logs each request in call order and keeps the ids of looping sounds apart, so isPlaying can
 * answer without any audio device.
 */
#include "engine/audio/null/null_audio.h"

#include <algorithm>

namespace engine {

void NullAudio::preload(const std::string& fullPath) {
    calls_.push_back({"preload", 0, fullPath});
}

void NullAudio::play(unsigned id, const std::string& fullPath, bool loop) {
    calls_.push_back({loop ? "loop" : "play", id, fullPath});
    if (loop) looping_.push_back(id);
}

void NullAudio::stop(unsigned id) {
    calls_.push_back({"stop", id, {}});
    // Drops every entry with this id; an unknown id changes nothing here but is still recorded.
    std::erase(looping_, id);
}

// One-shot sounds end at once; looping ones play until stopped.
bool NullAudio::isPlaying(unsigned id) const {
    return std::find(looping_.begin(), looping_.end(), id) != looping_.end();
}

void NullAudio::pauseAll() {
    calls_.push_back({"pause", 0, {}});
}
void NullAudio::resumeAll() {
    calls_.push_back({"resume", 0, {}});
}

void NullAudio::stopAll() {
    calls_.push_back({"stopAll", 0, {}});
    looping_.clear();
}

}  // namespace engine
