// The window program from its start to its first presented frame, on the display in DISPLAY
// (an Xvfb server will do), once for each way of drawing the window (--renderer software, gl).
// Each iteration starts the program with a fresh save folder and the first-present probe
// preloaded, which ends it right after that frame; the time is the monotonic clock from just
// before the start to the moment the frame was presented. The counters give the median, the
// fastest and the slowest of the launches, in milliseconds.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

const char* const kRenderers[] = {"software", "gl"};

void WindowStartToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY");
        return;
    }
    const std::string renderer = kRenderers[state.range(0)];
    state.SetLabel(renderer);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("milkatos-first-frame-" + std::to_string(getpid()));
    const std::string stamp = (dir / "stamp").string();
    const std::string save = (dir / "save").string();
    const std::vector<std::string> env{std::string("LD_PRELOAD=") + MILKATOS_FIRST_PRESENT_PROBE,
                                       "MILKATOS_FIRST_PRESENT_FILE=" + stamp};

    std::vector<double> launches;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(save);
        const auto run = bench::runChild(
            {MILKATOS_WINDOW_PROGRAM, "--save-dir", save, "--renderer", renderer}, env);
        if (!run) {
            state.SkipWithError("cannot start the window program");
            break;
        }
        long long presented = 0;
        std::ifstream(stamp) >> presented;
        if (presented == 0) {
            state.SkipWithError("the window program presented no frame");
            break;
        }
        const double seconds = static_cast<double>(presented - run->startNanos) / 1e9;
        launches.push_back(seconds * 1000);
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(dir);
    bench::reportSpread(state, "ms", launches);
}

}  // namespace

BENCHMARK(WindowStartToFirstFrame)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Iterations(21)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
