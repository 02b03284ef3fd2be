/*
 * Builds the ending scene around its layer and records that it was shown.
 */
#include "game/scenes/ending_scene.h"

#include "game/persistence/save_data.h"
#include "game/scenes/ending_layer.h"

EndingScene* EndingScene::create() {
    return engine::create<EndingScene>();
}

bool EndingScene::init() {
    if (!Scene::init()) return false;
    EndingLayer* layer = EndingLayer::create();
    if (!layer) return false;
    addChild(layer);
    // Set last, so a failed build leaves the flag as it was.
    SaveData::sharedSaveData()->setBoolForKey(kShownKey, true);
    return true;
}
