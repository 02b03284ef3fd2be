#pragma once

#include "engine/audio/sound_engine.h"

// Plays one of the se_ sound constants once.
inline void playSound(const char* name) {
    engine::SoundEngine::shared().playEffect(name, false);
}
