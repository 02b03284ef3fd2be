#pragma once

#include "engine/audio/null/null_audio.h"
#include "engine/render/null/null_renderer.h"

namespace milkatos::test {

// Installs the null renderer and the recording audio backend for the whole test program.
void installTestBackends();
engine::NullRenderer& testRenderer();
engine::NullAudio& testAudio();

}  // namespace milkatos::test
