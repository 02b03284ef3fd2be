// Stage 20 in flight: the time of one frame (input, the scheduler with the stage's update, the
// ball's pulse and every running action, the autorelease pool) without drawing, while a perfect
// shot cruises along the row of 999 heroes, sweeping about four of them a frame and throwing one
// every third frame. When the beam reaches the super hero, the row is rebuilt and the shot
// fired again outside the timing; the thrown batch keeps every try's heroes, as in the game.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/ref.h"
#include "engine/data/file_utils.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/view.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_batch_node.h"
#include "game/framework/game_proc.h"
#include "game/stages/stage20/stage20.h"
#include "stage20_shooter.h"
#include "support/engine_fixture.h"
#include "support/stage_stand.h"

namespace {

using Duel = bench::Stage20Shooter;

void Stage20BeamSweepFrame(benchmark::State& state) {
    Duel duel;
    long long sweptBefore = 0;
    long long swept = 0;
    long long frames = 0;
    for (auto _ : state) {
        sweptBefore = duel.stage().getKillCount();
        duel.frame();
        swept += duel.stage().getKillCount() - sweptBefore;
        ++frames;
        if (!duel.cruising()) {
            state.PauseTiming();
            duel.fire();
            state.ResumeTiming();
        }
    }
    state.counters["swept_per_frame"] =
        benchmark::Counter(static_cast<double>(swept) / static_cast<double>(frames));
    state.counters["thrown_batch"] =
        benchmark::Counter(static_cast<double>(duel.stage().getThrownBatch()->getChildrenCount()));
}

}  // namespace

BENCHMARK(Stage20BeamSweepFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
