#pragma once

// Stage 20 on a bench stand, firing the perfect shot again whenever a try ends: the fixture of the
// stage 20 benchmarks.
#include <benchmark/benchmark.h>

#include "engine/data/file_utils.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/view.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "game/stages/stage20/stage20.h"
#include "support/stage_stand.h"

namespace bench {

constexpr float kTrackY = 224;

class Stage20Shooter {
  public:
    // With `renderer`, the stage's pictures are loaded from `artRoot` (the high-density art, as
    // a window of more than 480 pixels' height loads) and drawn by it into a frame of `width` ×
    // `height` pixels.
    explicit Stage20Shooter(engine::Renderer* renderer = nullptr, const char* artRoot = "",
                            int width = 640, int height = 960) {
        if (renderer) {
            engine::Renderer::setCurrent(renderer);
            engine::View& view = engine::View::shared();
            view.setFrameSize(static_cast<float>(width), static_cast<float>(height));
            view.setDesignResolutionSize(320, 480, engine::ResolutionPolicy::ShowAll);
            engine::Director& director = engine::Director::shared();
            director.setContentScaleFactor(2);
            director.setRenderer(renderer);
            engine::FileUtils::shared().setResourceRoot(artRoot);
            engine::FileUtils::shared().setSearchPaths({"resources-hd"});
        }
        stage_ = bench_.stand().start<Stage20>();
        fire();
    }

    Stage20& stage() { return *stage_; }
    bool cruising() const { return stage_->state == Stage20::kStateCruise; }
    static void frame() { milkatos::test::BenchStand::frame(); }

    // A fresh row and the perfect swipe, timed to the top of the ball's pulse.
    void fire() {
        if (stage_->state != Stage20::kStateAim) {
            stage_->stopSeBeamBoss();
            stage_->resetStage();
            stage_->setState(Stage20::kStateAim);
        }
        using Phase = engine::TouchDispatcher::Phase;
        float x = 0;
        finger(Phase::Began, x);
        for (int i = 0; i < 4; ++i) frame();
        for (int i = 0; i < 14; ++i) {
            if (i >= 2) x += 26;
            finger(Phase::Moved, x);
        }
        finger(Phase::Ended, x);
    }

    // Plays whole tries: each shot cruises to the super hero, then the row is rebuilt.
    void retry(int times) {
        for (int i = 0; i < times; ++i) {
            while (cruising()) frame();
            fire();
        }
    }

    // The new shot is left out of the timing, unless the caller is already not timing.
    void frameOrRefire(benchmark::State* timed) {
        frame();
        if (!cruising()) {
            if (timed) timed->PauseTiming();
            fire();
            if (timed) timed->ResumeTiming();
        }
    }

  private:
    void finger(engine::TouchDispatcher::Phase phase, float x) {
        const engine::View& view = engine::View::shared();
        engine::Director::shared().queueTouch(phase, 0, view.designViewToPixel({x, 480 - kTrackY}));
        frame();
    }

    milkatos::test::BenchStand bench_;
    Stage20* stage_ = nullptr;
};

}  // namespace bench
