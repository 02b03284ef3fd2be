// Every stage under the random player that stays in the stage: the time of one whole frame of
// the director (input, the scheduler with the stage's update, its actions and physics, the
// autorelease pool) without drawing. The counter x_real_time is how many times faster than real
// time (60 frames a second) the stage runs; the stage number is the benchmark's argument.
#include <benchmark/benchmark.h>

#include <deque>

#include "engine/scene/director.h"
#include "game/framework/game.h"
#include "game/scenes/game_factory.h"
#include "hosts/desktop/script/monkey.h"
#include "hosts/desktop/script/step_player.h"
#include "support/stage_stand.h"

namespace {

class RandomlyPlayedStage {
  public:
    explicit RandomlyPlayedStage(int stage)
        : monkey_(static_cast<uint32_t>(stage), desktop::Monkey::Reach::InStage),
          player_([] { return UINT64_MAX; }, [](const desktop::ScriptStep&) {}) {
        Game* game = gameFactory(stage - 1, bench_.stand().host());
        if (game) {
            bench_.stand().host()->addChild(game);
            game->startGame();
        }
        built_ = game != nullptr;
    }

    bool built() const { return built_; }

    // Hands the player's input up to its next frame to the director, then runs that frame.
    void frame() {
        while (framesLeft_ == 0) {
            if (steps_.empty()) {
                for (const desktop::ScriptStep& step : monkey_.nextGesture())
                    steps_.push_back(step);
            }
            const desktop::ScriptStep step = steps_.front();
            steps_.pop_front();
            if (step.kind == desktop::ScriptStep::Kind::Frames) {
                framesLeft_ = step.frames;
            } else {
                player_.play(step);
            }
        }
        --framesLeft_;
        milkatos::test::BenchStand::frame();
    }

  private:
    milkatos::test::BenchStand bench_;
    desktop::Monkey monkey_;
    desktop::StepPlayer player_;
    std::deque<desktop::ScriptStep> steps_;
    uint64_t framesLeft_ = 0;
    bool built_ = false;
};

void StageFrameUnderRandomInput(benchmark::State& state) {
    RandomlyPlayedStage stage(static_cast<int>(state.range(0)));
    if (!stage.built()) {
        state.SkipWithError("the stage could not be built");
        return;
    }
    for (auto _ : state) stage.frame();
    state.counters["x_real_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(StageFrameUnderRandomInput)->DenseRange(1, 40)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
