#pragma once

// Starting one of the build's programs from a benchmark and timing it from the outside.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

// Nanoseconds on the monotonic clock.
inline long long monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct ChildRun {
    int status = 0;
    long long startNanos = 0;
    double wallSeconds = 0;
    // User and system time of the child.
    double cpuSeconds = 0;
};

// Runs `argv` to its end with this process's environment plus `extraEnvironment`, its stdout
// going to `stdoutPath` (stderr is kept); nothing when it cannot be started.
inline std::optional<ChildRun> runChild(std::vector<std::string> argv,
                                        const std::vector<std::string>& extraEnvironment = {},
                                        const std::string& stdoutPath = "/dev/null") {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ChildRun run;
    run.startNanos = monotonicNow();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;
    rusage usage{};
    if (wait4(pid, &run.status, 0, &usage) != pid) return std::nullopt;
    run.wallSeconds = static_cast<double>(monotonicNow() - run.startNanos) / 1e9;
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

// The median, fastest and slowest of `values` as counters NAME_median, NAME_min, NAME_max.
template <class State>
void reportSpread(State& state, const std::string& name, std::vector<double> values) {
    if (values.empty()) return;
    std::sort(values.begin(), values.end());
    state.counters[name + "_median"] = values[values.size() / 2];
    state.counters[name + "_min"] = values.front();
    state.counters[name + "_max"] = values.back();
}

}  // namespace bench
