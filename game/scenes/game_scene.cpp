/*
 * Wraps the stage's host layer in a scene and fails to build whenever that layer cannot be built.
 */
#include "game/scenes/game_scene.h"

#include "game/scenes/game_scene_imp.h"

GameScene* GameScene::create() {
    return engine::create<GameScene>();
}

bool GameScene::init() {
    if (!Scene::init()) return false;
    imp_ = GameSceneImp::create();
    if (!imp_) return false;
    addChild(imp_);
    return true;
}

Game* GameScene::getGame() const {
    return imp_ ? imp_->getGame() : nullptr;
}
