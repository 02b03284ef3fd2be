/*
 * Wraps the target scene in a white fade transition and hands that to the director in its place.
 */
#include "game/scenes/scene_fade.h"

#include "engine/scene/director.h"
#include "engine/scene/transition.h"

void replaceSceneWithFade(engine::Scene* scene) {
    if (!scene) return;
    engine::TransitionFade* fade =
        engine::TransitionFade::create(kSceneFadeSeconds, scene, engine::ColorWhite);
    if (fade) engine::Director::shared().replaceScene(fade);
}
