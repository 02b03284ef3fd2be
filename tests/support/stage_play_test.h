#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/framework/game.h"
#include "game/framework/game_proc.h"
#include "game/persistence/inventory.h"
#include "game/persistence/save_data.h"
#include "support/engine_fixture.h"
#include "support/stage_stand.h"

namespace milkatos::test {

// A stage played in a running scene under a stand-in host, from its start (state 1).
class StagePlayTest : public EngineTest {
  protected:
    using Host = StageStand::Host;

    void SetUp() override {
        EngineTest::SetUp();
        SaveData::purge();
        Inventory::purge();
        stand_ = std::make_unique<StageStand>();
        scene = stand_->scene();
        host = stand_->host();
    }
    void TearDown() override {
        EngineTest::TearDown();
        stand_.reset();
        Inventory::purge();
        SaveData::purge();
    }

    // Builds the stage on the host, starts it and captures the events from then on.
    template <class Stage>
    Stage* play() {
        Stage* stage = stand_->start<Stage>();
        if (!stage) ADD_FAILURE() << "the stage could not be built";
        captureEvents();
        return stage;
    }

    // Steps frames until the stage is cleared; false when it is not after `limit` frames.
    bool framesUntilCleared(const Game* stage, int limit) {
        for (int i = 0; i < limit && stage->state != Game::kStateCleared; ++i) frames(1);
        return stage->state == Game::kStateCleared;
    }

    engine::Scene* scene = nullptr;
    Host* host = nullptr;

  private:
    std::unique_ptr<StageStand> stand_;
};

}  // namespace milkatos::test
