#pragma once

#include <string>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite_batch_node.h"
#include "game/stages/stage20/beam.h"
#include "game/stages/stage20/stage20.h"
#include "game/stages/stage20/super_hero.h"
#include "game/ui/number_counter.h"
#include "support/stage_play_test.h"

// Stage 20 built by its own init on a stand-in host, started and running.
class Stage20Test : public milkatos::test::StagePlayTest {
  protected:
    using Phase = engine::TouchDispatcher::Phase;

    // On the track: the heroes stand at screen y 224.
    static constexpr float kTrackY = 224;

    void SetUp() override {
        StagePlayTest::SetUp();
        stage = play<Stage20>();
        ASSERT_NE(stage, nullptr);
    }

    // A finger goes down at (x, y), rests `holdFrames` frames, then makes `moves` steps of
    // (dx, dy), one a frame, after two steps that stay put (the tracker does not count the step
    // into its oldest position). It stays down.
    void swipe(float x, float y, float dx, float dy, int moves, int holdFrames = 4) {
        touch(Phase::Began, 0, x, y);
        frames(1 + holdFrames);
        for (int i = 0; i < 2; ++i) {
            touch(Phase::Moved, 0, x, y);
            frames(1);
        }
        for (int i = 0; i < moves; ++i) {
            x += dx;
            y += dy;
            touch(Phase::Moved, 0, x, y);
            frames(1);
        }
        fingerX = x;
        fingerY = y;
    }
    void lift() {
        touch(Phase::Ended, 0, fingerX, fingerY);
        frames(1);
    }

    // From the left edge at 26 points a frame along the track, timed to the top of the pulse.
    void perfectSwipe() {
        swipe(0, kTrackY, 26, 0, 12);
        lift();
    }

    bool framesUntilState(int wanted, int limit) {
        for (int i = 0; i < limit && stage->state != wanted; ++i) frames(1);
        return stage->state == wanted;
    }

    int visibleHeroes() const {
        int n = 0;
        for (engine::Node* hero : stage->getHeroRow()->getChildren()) n += hero->isVisible();
        return n;
    }

    // Whether the latest loop of the sound file `name` ("se_beam_power") still plays.
    static bool loopPlays(const std::string& name) {
        const auto& calls = milkatos::test::testAudio().calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->what == "loop" && it->path.find(name) != std::string::npos) {
                return milkatos::test::testAudio().isPlaying(it->id);
            }
        }
        return false;
    }

    Stage20* stage = nullptr;
    float fingerX = 0;
    float fingerY = 0;
};
