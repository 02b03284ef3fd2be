#include "engine/scene/transition.h"

#include <cmath>

#include "engine/base/clock.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* incoming, const Color3B& color) {
    return engine::create<TransitionFade>(duration, incoming, color);
}

bool TransitionFade::init(float duration, Scene* incoming, const Color3B& color) {
    if (!incoming || !Scene::init()) return false;
    incoming_ = incoming;
    totalFrames_ = std::max(2, static_cast<int>(std::lround(duration / Clock::kFrameDelta)));
    fadeColor_ = color;
    return true;
}

}  // namespace engine
