/*
 * Fills the title scene with a single layer and fails its set-up when that layer cannot be made.
 */
#include "game/scenes/title_scene.h"

#include "game/scenes/title_layer.h"

TitleScene* TitleScene::create() {
    return engine::create<TitleScene>();
}

bool TitleScene::init() {
    if (!Scene::init()) return false;
    TitleLayer* layer = TitleLayer::create();
    if (!layer) return false;
    layer->setAnchorPoint({0, 0});
    addChild(layer);
    return true;
}
