#pragma once

namespace engine {
class Scene;
}

// Every change of screen fades through white over this many seconds.
inline constexpr float kSceneFadeSeconds = 0.5f;

// Replaces the running scene with `scene` through the white fade; a null scene changes nothing,
// so a screen that failed to build leaves the player where they are.
void replaceSceneWithFade(engine::Scene* scene);
