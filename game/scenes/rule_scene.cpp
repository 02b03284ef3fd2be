/*
 * Holds the rules layer as its child and fails to build when that layer cannot be made.
 */
#include "game/scenes/rule_scene.h"

#include "game/scenes/rule_layer.h"

RuleScene* RuleScene::create() {
    return engine::create<RuleScene>();
}

bool RuleScene::init() {
    if (!Scene::init()) return false;
    RuleLayer* layer = RuleLayer::create();
    if (!layer) return false;
    addChild(layer);
    return true;
}
