/*
 * Gives the Stage 16 tests a started stage and the means to swipe, wait and listen. A typical test
 * calls drag(), then framesUntilStateChanges() to catch the delayed throw, then reads the knife or
 * the log through soundCount().
 */
#pragma once

#include <algorithm>
#include <string>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/effects/blade.h"
#include "game/physics/space_manager.h"
#include "game/stages/stage16/knife.h"
#include "game/stages/stage16/stage16.h"
#include "support/engine_fixture.h"

// Stage 16 running in its own scene, started, with the event log captured.
class Stage16Test : public milkatos::test::EngineTest {
  protected:
    using Phase = engine::TouchDispatcher::Phase;

    // The log is captured before the stage is created, so events from its creation on are
    // recorded. The game starts after the scene has run for one frame.
    void SetUp() override {
        EngineTest::SetUp();
        captureEvents();
        engine::Scene* scene = engine::create<engine::Scene>();
        stage = engine::create<Stage16>(nullptr);
        ASSERT_NE(stage, nullptr);
        scene->addChild(stage);
        engine::Director::shared().runWithScene(scene);
        frames(1);
        stage->startGame();
    }
    // One finger, one move per frame, from (x1, y1) to (x2, y2) over `count` frames, then up.
    void drag(float x1, float y1, float x2, float y2, int count) {
        touch(Phase::Began, 0, x1, y1);
        frames(1);
        for (int i = 1; i <= count; ++i) {
            touch(Phase::Moved, 0, x1 + (x2 - x1) * i / count, y1 + (y2 - y1) * i / count);
            frames(1);
        }
        touch(Phase::Ended, 0, x2, y2);
        frames(1);
    }
    // Counts from 1, so a change in the very first frame gives 1, and -1 means the limit ran out.
    // The starting state is read on entry; a change made before the call goes unseen.
    int framesUntilStateChanges(int limit) {
        const int from = stage->state;
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (stage->state != from) return i;
        }
        return -1;
    }
    // Log entries have text before the sound, so the end of the entry is matched.
    int soundCount(const std::string& name) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
            return e.ends_with(" sound " + name);
        }));
    }
    stage16::Knife* knife() const { return stage->getKnife(); }
    cpVect knifePosition() const { return cpBodyGetPosition(knife()->getBody()); }

    Stage16* stage = nullptr;
};
