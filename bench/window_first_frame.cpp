// The window program from its start to its first presented frame, on the display in DISPLAY
// (an Xvfb server will do). Each iteration starts the program with a fresh save folder and the
// first-present probe preloaded, which ends it right after that frame; the time is the monotonic
// clock from just before the start to the moment the frame was presented. The counters give the
// median, the fastest and the slowest of the launches.
#include <benchmark/benchmark.h>

#include <algorithm>

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void WindowStartToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY");
        return;
    }
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("milkatos-first-frame-" + std::to_string(getpid()));
    const std::string stamp = (dir / "stamp").string();
    const std::string save = (dir / "save").string();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string("LD_PRELOAD=") + MILKATOS_FIRST_PRESENT_PROBE);
    env.push_back("MILKATOS_FIRST_PRESENT_FILE=" + stamp);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = MILKATOS_WINDOW_PROGRAM, saveFlag = "--save-dir";
    std::vector<char*> argv{program.data(), saveFlag.data(), const_cast<char*>(save.c_str()),
                            nullptr};

    std::vector<double> launches;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(save);
        const long long start = monotonicNow();
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
            state.SkipWithError("cannot start the window program");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        long long presented = 0;
        std::ifstream(stamp) >> presented;
        if (presented == 0) {
            state.SkipWithError("the window program presented no frame");
            break;
        }
        const double seconds = static_cast<double>(presented - start) / 1e9;
        launches.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(dir);
    if (launches.empty()) return;
    std::sort(launches.begin(), launches.end());
    state.counters["median_ms"] = launches[launches.size() / 2] * 1000;
    state.counters["min_ms"] = launches.front() * 1000;
    state.counters["max_ms"] = launches.back() * 1000;
}

}  // namespace

BENCHMARK(WindowStartToFirstFrame)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
