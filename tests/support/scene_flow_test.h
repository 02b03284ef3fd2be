#pragma once

#include <algorithm>
#include <string>

#include "engine/data/user_default.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/framework/game.h"
#include "game/persistence/inventory.h"
#include "game/persistence/save_data.h"
#include "game/platform/news_center.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/game_scene_imp.h"
#include "game/scenes/rule_scene.h"
#include "game/scenes/stage_select_scene.h"
#include "game/ui/clear_time_dialog.h"
#include "game/ui/result_dialog.h"
#include "support/advertising_reset.h"
#include "support/engine_fixture.h"

// Every test starts as a first launch: no save data, no inventory, no user defaults, no stored
// advertising state, and the globals of the scene flow at their initial values.
class SceneFlowTest : public milkatos::test::EngineTest {
  protected:
    static constexpr int kFadeFrames = 30;

    void SetUp() override {
        EngineTest::SetUp();
        forgetGame();
    }
    void TearDown() override {
        engine::Director::shared().reset();
        forgetGame();
        EngineTest::TearDown();
    }

    static void forgetGame() {
        SaveData::purge();
        Inventory::purge();
        engine::UserDefault::shared().reset();
        milkatos::test::resetAdvertisingState();
        NewsCenter::setDelegate(nullptr);
        StageSelectScene::lastStageSelect = 0;
        GameScene::isTimeAttacking = false;
        GameScene::timeAttackTime = 0;
        RuleScene::backToTitle = false;
    }

    static SaveData& save() { return *SaveData::sharedSaveData(); }

    // `scene` becomes the first scene, entered at once as after launch; one frame passes.
    void start(engine::Scene* scene) {
        engine::Director::shared().runWithScene(scene);
        frames(1);
    }
    // Lets a scene change that was just asked for run to its end.
    void finishFade() { frames(kFadeFrames + 1); }

    template <class T>
    static T* running() {
        return dynamic_cast<T*>(engine::Director::shared().getRunningScene());
    }
    // The first child of the running scene that is a T.
    template <class T>
    static T* screen() {
        engine::Scene* scene = engine::Director::shared().getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (T* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
    template <class T>
    static T* childOf(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (T* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }

    void back() {
        engine::Director::shared().queueBackKey();
        frames(1);
    }

    // Event lines holding `text`.
    int logged(const std::string& text) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(),
                          [&](const std::string& e) { return e.find(text) != std::string::npos; }));
    }
    // The index of the first event holding `text`, or -1.
    int firstEvent(const std::string& text) const {
        for (size_t i = 0; i < events.size(); ++i) {
            if (events[i].find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }

    // Opens stage index `stage` as the stage select does and waits for its entry fade.
    GameSceneImp* openStage(int stage) {
        StageSelectScene::lastStageSelect = stage;
        start(GameScene::create());
        return screen<GameSceneImp>();
    }
    // Solves the running stage and closes each of its dialogs with the back key once it is
    // open, until the stage has told its host.
    void clearRunningStage() {
        Game* game = running<GameScene>()->getGame();
        game->setState(Game::kStateCleared);
        for (int i = 0; i < 1200 && game->state != Game::kStateFinished; ++i) {
            frames(1);
            if (dialogIsOpen(game)) back();
        }
    }
    static bool dialogIsOpen(Game* game) {
        const auto* result = childOf<ResultDialog>(game);
        const auto* clearTime = childOf<ClearTimeDialog>(game);
        return (result && result->state == 1) || (clearTime && clearTime->state == 1);
    }
};
