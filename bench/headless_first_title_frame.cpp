// The headless runner from its start to the first frame of the title (the event log's
// "scene TitleScene"), the start-up that every scenario pays: loading the program and its
// libraries, the save folder, the game's launch. Each iteration starts
// `milkatos --headless` with a fresh save folder and the first-title probe preloaded, which ends
// it at that line; the time is the monotonic clock from just before the start to that moment.
// The counters give the median, the fastest and the slowest of the launches, in milliseconds.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

void HeadlessStartToFirstTitleFrame(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("milkatos-first-title-" + std::to_string(getpid()));
    const std::string stamp = (dir / "stamp").string();
    const std::string save = (dir / "save").string();
    const std::vector<std::string> env{std::string("LD_PRELOAD=") + MILKATOS_FIRST_TITLE_PROBE,
                                       "MILKATOS_FIRST_TITLE_FILE=" + stamp};

    std::vector<double> launches;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(save);
        const auto run = bench::runChild(
            {MILKATOS_PROGRAM, "--headless", "--save-dir", save, "--max-seconds", "1"}, env);
        if (!run) {
            state.SkipWithError("cannot start the headless runner");
            break;
        }
        long long titled = 0;
        std::ifstream(stamp) >> titled;
        if (titled == 0) {
            state.SkipWithError("the headless runner reached no title");
            break;
        }
        const double seconds = static_cast<double>(titled - run->startNanos) / 1e9;
        launches.push_back(seconds * 1000);
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(dir);
    bench::reportSpread(state, "ms", launches);
}

}  // namespace

BENCHMARK(HeadlessStartToFirstTitleFrame)
    ->UseManualTime()
    ->Iterations(51)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
