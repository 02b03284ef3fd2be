#pragma once

#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

// Each effect test runs on a fresh running scene; effects added to it start ticking in the next
// frame.
class EffectTest : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = engine::create<engine::Scene>();
        engine::Director::shared().runWithScene(scene);
    }

    // Frames until `done` holds, at most `limit`; the number of frames run.
    template <class Done>
    int framesUntil(Done done, int limit = 600) {
        int count = 0;
        while (!done() && count < limit) {
            frames(1);
            ++count;
        }
        return count;
    }

    engine::Scene* scene = nullptr;
};
