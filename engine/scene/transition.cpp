/*
 * Stores the incoming scene, the colour and the fade's length, converted from seconds to whole
 * frames.
 */
#include "engine/scene/transition.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* incoming, const Color3B& color) {
    return engine::create<TransitionFade>(duration, incoming, color);
}

bool TransitionFade::init(float duration, Scene* incoming, const Color3B& color) {
    if (!incoming || !Scene::init()) return false;
    incoming_ = incoming;
    // Bad durations (negative, NaN, huge) still give a fade that ends.
    const float frames =
        std::isfinite(duration) ? std::clamp(duration / Clock::kFrameDelta, 0.0f, 36000.0f) : 0;
    // At least 2 frames, so each half of the fade has one: 0 s gives 2, 0.5 s gives 30. An
    // infinite duration counts as 0, while a huge finite one stops at 36000.
    totalFrames_ = std::max(2, static_cast<int>(std::lround(frames)));
    fadeColor_ = color;
    return true;
}

}  // namespace engine
