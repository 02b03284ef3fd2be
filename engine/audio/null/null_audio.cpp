/*
 * Answers the audio calls without a device: looping_ holds the ids of running loops, which play,
 * stop and stopAll change and isPlaying reads, while record sees each call except isPlaying.
 */
#include "engine/audio/null/null_audio.h"

#include <algorithm>

namespace engine {

void NullAudio::record(const char* what, unsigned id, const std::string& path) {
    if (keepsCalls_) calls_.push_back({what, id, path});
}

void NullAudio::preload(const std::string& fullPath) {
    record("preload", 0, fullPath);
}

void NullAudio::play(unsigned id, const std::string& fullPath, bool loop) {
    record(loop ? "loop" : "play", id, fullPath);
    if (loop) looping_.push_back(id);
}

void NullAudio::stop(unsigned id) {
    record("stop", id, {});
    // Removes every copy of the id, so one stop ends a loop that was started twice under it.
    std::erase(looping_, id);
}

// One-shot sounds end at once; looping ones play until stopped.
bool NullAudio::isPlaying(unsigned id) const {
    return std::find(looping_.begin(), looping_.end(), id) != looping_.end();
}

void NullAudio::pauseAll() {
    record("pause", 0, {});
}
void NullAudio::resumeAll() {
    record("resume", 0, {});
}

void NullAudio::stopAll() {
    record("stopAll", 0, {});
    looping_.clear();
}

}  // namespace engine
