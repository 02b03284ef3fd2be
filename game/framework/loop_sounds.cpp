/*
 * Pairs each looping sound's name pointer with the id the sound engine returned, so that stopping
 * a name reaches exactly its own loop; names match by pointer, not by text.
 */
#include "game/framework/loop_sounds.h"

#include <algorithm>

#include "engine/audio/sound_engine.h"

void LoopSounds::play(const char* name) {
    if (!name || isPlaying(name)) return;
    loops_.emplace_back(name, engine::SoundEngine::shared().playEffect(name, true));
}

void LoopSounds::stop(const char* name) {
    auto loop = std::find_if(loops_.begin(), loops_.end(),
                             [name](const auto& l) { return l.first == name; });
    if (loop == loops_.end()) return;
    const unsigned id = loop->second;
    loops_.erase(loop);
    engine::SoundEngine::shared().stopEffect(id);
}

void LoopSounds::stopAll() {
    std::vector<std::pair<const char*, unsigned>> loops;
    // The member list is empty before the first effect is stopped, so a repeated call finds
    // nothing left.
    loops.swap(loops_);
    for (const auto& loop : loops) engine::SoundEngine::shared().stopEffect(loop.second);
}

bool LoopSounds::isPlaying(const char* name) const {
    return std::any_of(loops_.begin(), loops_.end(),
                       [name](const auto& l) { return l.first == name; });
}
