// Stage 40 with balls in play for 300 game seconds, as the whole headless program runs it:
// start-up, every frame (the balls, their sounds and the event log) and the end. The first shot
// leaves straight up from the middle of the bar, which sends every ball back up the same line:
// two columns of small heroes go, then the big hero splits ball after ball, and from then on a
// hundred-odd balls bounce between the bar and the top wall (the scenario
// stage40_a_shot_right_on_the_bar_climbs_straight_up_and_the_big_hero_alone_is_not_enough plays
// the first 40 seconds of it). The time is the program's CPU time (user and system); the
// counters give 300 s over it (x_real_time) and over its wall-clock time (x_real_time_wall).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

constexpr double kGameSeconds = 300;
constexpr const char* kScript = "wait 0.5\ntap 160 64\n";

void Stage40BallsInPlayWholeProcess(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("milkatos-stage40-run-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "shot.play").string();
    std::ofstream(script) << kScript;
    const std::string log = (dir / "events.log").string();

    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const auto run = bench::runChild({MILKATOS_PROGRAM, "--headless", "--stage", "40", "--seed",
                                          "3", "--max-seconds", "300", "--script", script},
                                         {}, log);
        if (!run || run->status != 0) {
            state.SkipWithError("the headless run failed");
            break;
        }
        cpu += run->cpuSeconds;
        wall += run->wallSeconds;
        state.SetIterationTime(run->cpuSeconds);
    }
    std::filesystem::remove_all(dir);
    if (cpu <= 0 || wall <= 0) return;
    const auto runs = static_cast<double>(state.iterations());
    state.counters["x_real_time"] = kGameSeconds * runs / cpu;
    state.counters["x_real_time_wall"] = kGameSeconds * runs / wall;
}

}  // namespace

BENCHMARK(Stage40BallsInPlayWholeProcess)
    ->UseManualTime()
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
