// Readers of outside bytes should take time in proportion to what they read, at 10,000 and
// 100,000 items: a user-defaults property list of that many keys, and a script of that many
// nested repeats. Time per key or line (the counter per_item) should stay about the same from one
// size to the next.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/ref.h"
#include "engine/data/property_list.h"
#include "hosts/desktop/script/script_reader.h"

namespace {

void perItem(benchmark::State& state, int64_t itemsPerIteration) {
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(state.iterations() * itemsPerIteration),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void PropertyListOfManyKeys(benchmark::State& state) {
    const int64_t count = state.range(0);
    std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
    for (int64_t i = 0; i < count; ++i)
        text += "<key>RequestReview." + std::to_string(i) + "</key><integer>1</integer>";
    text += "</dict></plist>";
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::parsePropertyList(text));
        engine::AutoreleasePool::shared().drain();
    }
    perItem(state, count);
}

void ScriptOfNestedRepeats(benchmark::State& state) {
    const int64_t count = state.range(0);
    std::string text;
    for (int64_t i = 0; i < count; ++i) text += "repeat 1\n";
    text += "tap 160 240\n";
    for (int64_t i = 0; i < count; ++i) text += "end\n";
    for (auto _ : state) benchmark::DoNotOptimize(desktop::readScript(text, "nested.play"));
    perItem(state, count);
}

}  // namespace

BENCHMARK(PropertyListOfManyKeys)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ScriptOfNestedRepeats)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
