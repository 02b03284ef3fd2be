// The headless runner from its start to the first frame of the title (the event log's
// "scene TitleScene"), the start-up that every scenario pays: loading the program and its
// libraries, the save folder, the game's launch. Each iteration starts `milkatos --headless`
// with the first-title probe preloaded, which ends it at that line; the time is the monotonic
// clock from just before the start to that moment. `temporary_folder` runs it as a scenario
// does, making its own temporary save folder (TMPDIR points into the benchmark's folder, as the
// probe's ending leaves the folder behind); `save_dir` gives it a fresh --save-dir, which it
// first proves it can write a file into and sync.
// The counters give the median, the fastest and the slowest of the launches, in milliseconds.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

void HeadlessStartToFirstTitleFrame(benchmark::State& state, bool saveDir) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("milkatos-first-title-" + std::to_string(getpid()));
    const std::string stamp = (dir / "stamp").string();
    const std::string save = (dir / "save").string();
    const std::vector<std::string> env{std::string("LD_PRELOAD=") + MILKATOS_FIRST_TITLE_PROBE,
                                       "MILKATOS_FIRST_TITLE_FILE=" + stamp, "TMPDIR=" + save};
    std::vector<std::string> command{MILKATOS_PROGRAM, "--headless", "--max-seconds", "1"};
    if (saveDir) command.insert(command.end(), {"--save-dir", save});

    std::vector<double> launches;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(save);
        const auto run = bench::runChild(command, env);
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

BENCHMARK_CAPTURE(HeadlessStartToFirstTitleFrame, temporary_folder, false)
    ->UseManualTime()
    ->Iterations(51)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeadlessStartToFirstTitleFrame, save_dir, true)
    ->UseManualTime()
    ->Iterations(51)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
