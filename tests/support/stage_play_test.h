#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/framework/game.h"
#include "game/framework/game_proc.h"
#include "game/persistence/inventory.h"
#include "game/persistence/save_data.h"
#include "support/engine_fixture.h"

namespace milkatos::test {

// A stage played in a running scene under a stand-in host, from its start (state 1).
class StagePlayTest : public EngineTest {
  protected:
    struct Host : GameProc {};

    void SetUp() override {
        EngineTest::SetUp();
        SaveData::purge();
        Inventory::purge();
        scene = engine::create<engine::Scene>();
        engine::Director::shared().runWithScene(scene);
        host = engine::create<Host>();
        scene->addChild(host);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Inventory::purge();
        SaveData::purge();
    }

    // Builds the stage on the host, starts it and captures the events from then on.
    template <class Stage>
    Stage* play() {
        Stage* stage = engine::create<Stage>(host);
        host->addChild(stage);
        stage->startGame();
        captureEvents();
        return stage;
    }

    // Steps frames until the stage is cleared; false when it is not after `limit` frames.
    bool framesUntilCleared(const Game* stage, int limit) {
        for (int i = 0; i < limit && stage->state != Game::kStateCleared; ++i) frames(1);
        return stage->state == Game::kStateCleared;
    }

    int countEvents(const std::string& text) const {
        int n = 0;
        for (const std::string& e : events) n += e.find(text) != std::string::npos;
        return n;
    }

    engine::Scene* scene = nullptr;
    Host* host = nullptr;
};

}  // namespace milkatos::test
