#pragma once

#include <vector>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/sprite_batch_node.h"
#include "game/stages/stage40/ball.h"
#include "game/stages/stage40/big_hero.h"
#include "game/stages/stage40/small_hero.h"
#include "game/stages/stage40/stage40.h"
#include "support/stage40_steering.h"
#include "support/stage_fixture.h"

// Stage 40 built by its own init on a test host, started and running.
class Stage40Test : public milkatos::test::StageTest {
  protected:
    using Phase = engine::TouchDispatcher::Phase;

    void SetUp() override {
        StageTest::SetUp();
        stage = engine::create<Stage40>(host);
        ASSERT_NE(stage, nullptr);
        stage->setDelegate(&delegate);
        host->addChild(stage);
        stage->startGame();
    }

    std::vector<stage40::Ball*> balls() const {
        std::vector<stage40::Ball*> out;
        for (engine::Node* node : stage->getBallBatch()->getChildren()) {
            out.push_back(static_cast<stage40::Ball*>(node));
        }
        return out;
    }

    // A ball put straight into play, as a split or a shot would.
    stage40::Ball* addBall(engine::Point position, engine::Point direction, float speed,
                           bool splitable = false) {
        auto* ball = engine::create<stage40::Ball>(position, direction, speed);
        ball->setBallSplitable(splitable);
        stage->getBallBatch()->addChild(ball);
        return ball;
    }

    int heroCount() const { return stage->getHeroLayer()->getChildrenCount(); }

    // Removes the small heroes so that only the big one stands.
    void removeSmallHeroes() {
        for (int index = 0; index < stage40::SmallHero::kCount; ++index) {
            stage->getHeroLayer()->removeChildByTag(index);
        }
    }

    // The first finger goes down at (x, y) and stays; the shot leaves in the next frame.
    void fingerDown(float x, float y) {
        touch(Phase::Began, 0, x, y);
        frames(1);
    }

    // One frame of a player: a new finger to shoot whenever the ball rests on the bar, else the
    // finger where the steering says.
    void playOneFrame() {
        static constexpr float kFingerY = 30;
        const Stage40Steering steering(*stage);
        if (stage->state == Stage40::kStatePlaying && stage->phase == Stage40::kPhaseAiming) {
            if (steeringFingerDown) touch(Phase::Ended, 0, steering.fingerX(), kFingerY);
            touch(Phase::Began, 0, 200 + static_cast<float>(shots % 5) * 10, 300);
            steeringFingerDown = true;
            ++shots;
        } else if (steeringFingerDown) {
            touch(Phase::Moved, 0, steering.fingerX(), kFingerY);
        }
        frames(1);
    }

    Stage40* stage = nullptr;
    bool steeringFingerDown = false;
    int shots = 0;
};
