#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/data/notification_center.h"
#include "engine/data/user_default.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/framework/game.h"
#include "game/framework/game_delegate.h"
#include "game/framework/game_proc.h"
#include "game/framework/run_state.h"
#include "game/persistence/inventory.h"
#include "game/persistence/save_data.h"
#include "support/advertising_reset.h"
#include "support/engine_fixture.h"
#include "support/stage00.h"

namespace milkatos::test {

struct RecordingGameDelegate : GameDelegate {
    void gameFinishGameClear(Game* game, bool skipResult) override {
        ++clears;
        last = game;
        lastSkipResult = skipResult;
    }
    void gameFinishGameOver(Game* game, bool skipResult) override {
        ++overs;
        last = game;
        lastSkipResult = skipResult;
    }
    void gameBackToStageSelect(Game* game) override {
        ++backs;
        last = game;
    }
    int clears = 0;
    int backs = 0;
    int overs = 0;
    Game* last = nullptr;
    bool lastSkipResult = false;
};

// Stands for the stage host: a screen layer whose key dispatcher the stage's dialogs use.
struct TestHost : GameProc {};

// A running scene with a host layer, fresh save data, inventory, user defaults and run globals.
class StageTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        SaveData::purge();
        Inventory::purge();
        engine::UserDefault::shared().reset();
        milkatos::test::resetAdvertisingState();
        RunState::isTimeAttacking = false;
        RunState::timeAttackTime = 0;
        scene = engine::create<engine::Scene>();
        engine::Director::shared().runWithScene(scene);
        host = engine::create<TestHost>();
        scene->addChild(host);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Inventory::purge();
        SaveData::purge();
        RunState::isTimeAttacking = false;
        RunState::timeAttackTime = 0;
    }

    // A skeleton stage with the frame of `stageIndex`, on the host, told to `delegate`.
    Stage00* addStage(int stageIndex) {
        Stage00* stage = engine::create<Stage00>(host, stageIndex);
        stage->setDelegate(&delegate);
        host->addChild(stage);
        return stage;
    }

    // Steps frames until `done` holds; false when it still does not after `limit` frames.
    bool framesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }

    static void resetSaveData() {
        SaveData::sharedSaveData();
        SaveData::createXMLFile();
    }

    template <class T>
    static T* childOfType(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }

    engine::Scene* scene = nullptr;
    TestHost* host = nullptr;
    RecordingGameDelegate delegate;
};

}  // namespace milkatos::test
