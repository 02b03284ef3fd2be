/*
 * Holds the stage button layer as its child and fails to build when that layer cannot be made.
 */
#include "game/scenes/stage_select_scene.h"

#include "game/scenes/stage_select_layer.h"

StageSelectScene* StageSelectScene::create() {
    return engine::create<StageSelectScene>();
}

bool StageSelectScene::init() {
    if (!Scene::init()) return false;
    StageSelectLayer* layer = StageSelectLayer::create();
    if (!layer) return false;
    addChild(layer);
    return true;
}
