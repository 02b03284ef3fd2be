#pragma once

#include <cmath>
#include <functional>

#include "engine/scene/director.h"
#include "game/physics/physics_rock35.h"
#include "game/stages/stage35/stage35.h"
#include "support/stage_play_test.h"

// Stage 35 built by its own init on a stand-in host, started and running, the device flat.
class Stage35Test : public milkatos::test::StagePlayTest {
  protected:
    // The rock centred here covers the switch box (x 50 to 62, y 112 to 124) with room to spare.
    static constexpr engine::Point kOnTheSwitch{56, 124};

    void SetUp() override {
        StagePlayTest::SetUp();
        tilt(0, 0);
        stage = play<Stage35>();
        ASSERT_NE(stage, nullptr);
        rock = stage->getRock();
    }
    static void tilt(double x, double y) {
        engine::Director::shared().setAccelerometerReading(x, y, -std::sqrt(1 - x * x - y * y));
    }
    void putRock(engine::Point at, cpVect velocity = cpvzero) {
        rock->setPosition(at);
        rock->setVelocity(velocity);
    }
    bool framesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }
    int framesWhile(const std::function<bool()>& going, int limit) {
        int count = 0;
        while (going() && count < limit) {
            frames(1);
            ++count;
        }
        return count;
    }

    Stage35* stage = nullptr;
    PhysicsRock35* rock = nullptr;
};
