#pragma once

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage27/stage27.h"
#include "game/stages/stage27/ufo_catcher.h"
#include "support/stage_play_test.h"

// Stage 27 built by its own init on a stand-in host, started and running.
class Stage27Test : public milkatos::test::StagePlayTest {
  protected:
    void SetUp() override {
        StagePlayTest::SetUp();
        stage = play<Stage27>();
        ASSERT_NE(stage, nullptr);
        catcher = stage->getCatcher();
        hero = stage->getHero();
    }

    // A tap that reaches the crane while it stands at `x`.
    void tapWithCraneAt(float x) {
        catcher->setPositionX(x);
        tap(160, 240);
    }

    bool framesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }
    bool framesUntilSweeping(int limit = 600) {
        return framesUntil([this] { return catcher->state == UFOCatcher::kStateSweep; }, limit);
    }

    // Catches the hero with the claw `offset` points beside him and waits for the sweep.
    void catchHero(float offset) {
        tapWithCraneAt(hero->getPositionX() + offset);
        ASSERT_TRUE(framesUntilSweeping());
        ASSERT_EQ(stage->state, Stage27::kStateInClaw);
    }

    Stage27* stage = nullptr;
    UFOCatcher* catcher = nullptr;
    Hero* hero = nullptr;
};
