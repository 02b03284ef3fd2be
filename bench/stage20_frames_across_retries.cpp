// Stage 20 as the player meets it: one frame (without drawing) after the first try and after a
// hundred, which should cost the same now that thrown heroes leave the batch; and the same stage
// drawn by the software renderer into a 640 × 960 surface, the window's size, with the
// generated art at the high-density scale.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/data/file_utils.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/view.h"
#include "engine/render/sdl2/sdl2_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite_batch_node.h"
#include "game/stages/stage20/stage20.h"
#include "support/engine_fixture.h"
#include "support/stage_stand.h"

namespace {

constexpr float kTrackY = 224;

class Shooter {
  public:
    // With `renderer`, the stage's pictures are loaded and drawn by it at 640 × 960.
    explicit Shooter(engine::Sdl2Renderer* renderer = nullptr) {
        if (renderer) {
            engine::Renderer::setCurrent(renderer);
            engine::View& view = engine::View::shared();
            view.setFrameSize(640, 960);
            view.setDesignResolutionSize(320, 480, engine::ResolutionPolicy::ShowAll);
            engine::Director& director = engine::Director::shared();
            director.setContentScaleFactor(2);
            director.setRenderer(renderer);
            engine::FileUtils::shared().setResourceRoot(MILKATOS_BENCH_ART);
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

    void frameOrRefire(benchmark::State& state) {
        frame();
        if (!cruising()) {
            state.PauseTiming();
            fire();
            state.ResumeTiming();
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

void Stage20FrameAfterRetries(benchmark::State& state) {
    Shooter shooter;
    shooter.retry(static_cast<int>(state.range(0)));
    for (auto _ : state) shooter.frameOrRefire(state);
    state.counters["thrown_batch"] =
        static_cast<double>(shooter.stage().getThrownBatch()->getChildrenCount());
    state.counters["x_real_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}

void Stage20SoftwareFrame640x960(benchmark::State& state) {
    auto renderer = engine::Sdl2Renderer::createOffscreen(640, 960);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    {
        Shooter shooter(renderer.get());
        engine::Director& director = engine::Director::shared();
        for (int i = 0; i < 30; ++i) shooter.frame();  // into the cruise
        director.drawCurrentFrame();                   // pictures and labels made once
        for (auto _ : state) {
            state.PauseTiming();
            shooter.frameOrRefire(state);
            state.ResumeTiming();
            director.drawCurrentFrame();
        }
        state.counters["draw_calls"] = renderer->drawCallsLastFrame();
        director.setRenderer(nullptr);
        engine::TextureCache::shared().removeAllTextures();
    }
    engine::Renderer::setCurrent(&milkatos::test::testRenderer());
}

}  // namespace

BENCHMARK(Stage20FrameAfterRetries)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(Stage20SoftwareFrame640x960)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
