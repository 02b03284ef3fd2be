#pragma once

#include <functional>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "game/physics/physics_hero24.h"
#include "game/stages/stage24/stage24.h"
#include "support/stage_play_test.h"

// Stage 24 built by its own init on a stand-in host, started and running.
class Stage24Test : public milkatos::test::StagePlayTest {
  protected:
    void SetUp() override {
        StagePlayTest::SetUp();
        tilt(0, 0);
        stage = play<Stage24>();
        ASSERT_NE(stage, nullptr);
    }

    // The device leaning so that gravity along the screen is (x, y) g.
    static void tilt(double x, double y) {
        engine::Director::shared().setAccelerometerReading(x, y, -std::sqrt(1 - x * x - y * y));
    }
    std::vector<PhysicsHero24*> heroes() const {
        std::vector<PhysicsHero24*> found;
        for (engine::Node* child : stage->getHeroLayer()->getChildren()) {
            found.push_back(static_cast<PhysicsHero24*>(child));
        }
        return found;
    }
    int heroCount() const { return stage->getHeroLayer()->getChildrenCount(); }
    // Puts the hero's body, at rest, where its foot is `foot`.
    static void standWithFootAt(PhysicsHero24* hero, engine::Point foot) {
        hero->setPosition(foot - Stage24::kFootOffset + engine::Point{16, 16});
        hero->setVelocity(cpvzero);
    }
    bool framesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }

    Stage24* stage = nullptr;
};
