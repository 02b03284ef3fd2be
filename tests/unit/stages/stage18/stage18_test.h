#pragma once

#include <stdlib.h>

#include <vector>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "game/stages/stage18/monster.h"
#include "game/stages/stage18/rock.h"
#include "game/stages/stage18/stage18.h"
#include "game/util/mersenne_twister.h"
#include "support/stage_play_test.h"

namespace stage18_test {

constexpr float kRockY = 132;

class Stage18Test : public milkatos::test::StagePlayTest {
  protected:
    using Phase = engine::TouchDispatcher::Phase;

    void SetUp() override {
        StagePlayTest::SetUp();
        init_genrand(18);
        srand48(18);
        stage = play<Stage18>();
        rock = stage->getRock();
        frames(1);
    }

    // One finger down at `fromX`, a move every frame to `toX` over `steps` frames, then up.
    void stroke(float fromX, float toX, int steps = 20, bool lift = true) {
        touch(Phase::Began, 0, fromX, kRockY);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            touch(Phase::Moved, 0, fromX + (toX - fromX) * i / steps, kRockY);
            frames(1);
        }
        if (!lift) return;
        touch(Phase::Ended, 0, toX, kRockY);
        frames(1);
    }
    // A stroke from the rock's right edge (inside its margin) to the left edge of the screen.
    void fullStroke() { stroke(rock->getPositionX() + 36 + 15, 0); }

    void openThePit() {
        for (int i = 0; i < 4 && stage->phase == Stage18::kPhaseRockInPlace; ++i) fullStroke();
        ASSERT_EQ(stage->phase, Stage18::kPhaseMonstersComing);
    }
    std::vector<stage18::Monster*> monsters() const {
        std::vector<stage18::Monster*> found;
        for (engine::Node* child : stage->getPlayLayer()->getChildren()) {
            if (auto* monster = dynamic_cast<stage18::Monster*>(child)) found.push_back(monster);
        }
        return found;
    }

    Stage18* stage = nullptr;
    stage18::Rock* rock = nullptr;
};

}  // namespace stage18_test
