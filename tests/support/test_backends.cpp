/*
 * Gives the engine one renderer and one audio recorder for the whole program; the getters
 * dereference the kept pointers, so installTestBackends must run first.
 */
#include "support/test_backends.h"

#include <memory>

#include "engine/audio/sound_engine.h"

namespace milkatos::test {
namespace {
engine::NullRenderer* g_renderer = nullptr;
engine::NullAudio* g_audio = nullptr;
}  // namespace

void installTestBackends() {
    if (g_renderer) return;
    g_renderer = new engine::NullRenderer();
    engine::Renderer::setCurrent(g_renderer);
    auto audio = std::make_unique<engine::NullAudio>(engine::NullAudio::Calls::Kept);
    // Taken before the move: SoundEngine then owns the backend, and g_audio only points at it.
    g_audio = audio.get();
    engine::SoundEngine::shared().setBackend(std::move(audio));
}

engine::NullRenderer& testRenderer() {
    return *g_renderer;
}
engine::NullAudio& testAudio() {
    return *g_audio;
}

}  // namespace milkatos::test
