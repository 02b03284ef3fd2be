// Stage 20 as the player meets it: one frame (without drawing) after the first try and after a
// hundred, which should cost the same now that thrown heroes leave the batch; and the same stage
// in flight drawn by the software renderer with the generated high-density art, as the window
// draws it: into the renderer's own buffer of the window's size, at the window's first size
// (640 × 960), one between (720 × 1080, where every picture is scaled by 1.125) and a tall
// screen's (1280 × 1920).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "engine/data/file_utils.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/view.h"
#include "engine/render/software/row_kernels.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite_batch_node.h"
#include "game/stages/stage20/stage20.h"
#include "stage20_shooter.h"
#include "support/desktop_renderers.h"
#include "support/engine_fixture.h"
#include "support/stage_stand.h"

namespace {

using bench::Stage20Shooter;
using engine::software::RowKernel;

void Stage20FrameAfterRetries(benchmark::State& state) {
    Stage20Shooter shooter;
    shooter.retry(static_cast<int>(state.range(0)));
    for (auto _ : state) shooter.frameOrRefire(&state);
    state.counters["thrown_batch"] =
        static_cast<double>(shooter.stage().getThrownBatch()->getChildrenCount());
    state.counters["x_real_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}

// width × height pixels, with the row kernels of one instruction set: the widest the processor
// has, then each.
void stage20SoftwareFrame(benchmark::State& state, int width, int height,
                          std::optional<RowKernel> kernel) {
    const RowKernel before = engine::software::rowKernel();
    if (kernel && !engine::software::useRowKernel(*kernel)) {
        state.SkipWithError("the processor cannot run these kernels");
        return;
    }
    auto renderer = milkatos::test::makeSoftwareRenderer(width, height);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    {
        Stage20Shooter shooter(renderer.get(), MILKATOS_BENCH_ART, width, height);
        engine::Director& director = engine::Director::shared();
        for (int i = 0; i < 30; ++i) shooter.frame();  // into the cruise
        director.drawCurrentFrame();                   // pictures and labels made once
        for (auto _ : state) {
            state.PauseTiming();
            shooter.frameOrRefire(nullptr);
            state.ResumeTiming();
            director.drawCurrentFrame();
        }
        state.counters["draw_calls"] = renderer->drawCallsLastFrame();
        director.setRenderer(nullptr);
        engine::TextureCache::shared().removeAllTextures();
    }
    engine::Renderer::setCurrent(&milkatos::test::testRenderer());
    engine::software::useRowKernel(before);
}

void Stage20SoftwareFrame640x960(benchmark::State& state, std::optional<RowKernel> kernel) {
    stage20SoftwareFrame(state, 640, 960, kernel);
}
void Stage20SoftwareFrame720x1080(benchmark::State& state, std::optional<RowKernel> kernel) {
    stage20SoftwareFrame(state, 720, 1080, kernel);
}
void Stage20SoftwareFrame1280x1920(benchmark::State& state, std::optional<RowKernel> kernel) {
    stage20SoftwareFrame(state, 1280, 1920, kernel);
}

}  // namespace

BENCHMARK(Stage20FrameAfterRetries)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Stage20SoftwareFrame640x960, , std::nullopt)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Stage20SoftwareFrame640x960, plain, RowKernel::Plain)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Stage20SoftwareFrame640x960, sse2, RowKernel::Sse2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Stage20SoftwareFrame640x960, avx2, RowKernel::Avx2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Stage20SoftwareFrame720x1080, , std::nullopt)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Stage20SoftwareFrame1280x1920, , std::nullopt)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
