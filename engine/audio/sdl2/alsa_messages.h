#pragma once

namespace engine {

// ALSA writes several lines to stderr when a machine has no sound card; a missing device is an
// ordinary case for us (we fall back to silence), so those lines are switched off. Does nothing
// when ALSA is not installed.
void silenceAlsaMessages();

}  // namespace engine
