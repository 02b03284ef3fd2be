// Every stage under the random player that stays in the stage: the time of one whole frame of
// the director (input, the scheduler with the stage's update, its actions and physics, the
// autorelease pool) without drawing, while the stage is played (states 1 to 100). A stage that
// leaves play (cleared, or failed) runs its outcome untimed until it is finished and is then
// built afresh, so every timed frame is a frame of play. The stage number is the argument.
//
// Counters: x_real_time, how many times faster than real time (60 frames a second) the stage's
// play runs; play_share, the share of all the frames run that were in play (the rest is the
// outcome: letters, dialogs); restarts, how often the stage was built again.
#include <benchmark/benchmark.h>

#include <deque>

#include "engine/scene/director.h"
#include "game/framework/game.h"
#include "game/scenes/game_factory.h"
#include "hosts/desktop/script/monkey.h"
#include "hosts/desktop/script/step_player.h"
#include "support/stage_stand.h"

namespace {

// An outcome that waits on a dialog the random player has not closed ends here (10 s).
constexpr int kLongestOutcomeFrames = 600;

class RandomlyPlayedStage {
  public:
    explicit RandomlyPlayedStage(int stage)
        : stage_(stage),
          monkey_(static_cast<uint32_t>(stage), desktop::Monkey::Reach::InStage),
          player_([] { return UINT64_MAX; }, [](const desktop::ScriptStep&) {}) {
        build();
    }

    bool built() const { return game_ != nullptr; }
    bool inPlay() const {
        return game_->state >= Game::kStatePlaying && game_->state < Game::kStateCleared;
    }
    long long outcomeFrames() const { return outcomeFrames_; }
    long long restarts() const { return restarts_; }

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

    // The stage out of play: its outcome runs to its end, then a fresh stage is in play.
    void restart() {
        for (int i = 0; i < kLongestOutcomeFrames && game_->state != Game::kStateFinished; ++i) {
            frame();
            ++outcomeFrames_;
        }
        game_->removeFromParentAndCleanup(true);
        build();
        ++restarts_;
    }

  private:
    void build() {
        game_ = gameFactory(stage_ - 1, bench_.stand().host());
        if (!game_) return;
        bench_.stand().host()->addChild(game_);
        game_->startGame();
    }

    int stage_;
    milkatos::test::BenchStand bench_;
    desktop::Monkey monkey_;
    desktop::StepPlayer player_;
    std::deque<desktop::ScriptStep> steps_;
    uint64_t framesLeft_ = 0;
    Game* game_ = nullptr;
    long long outcomeFrames_ = 0;
    long long restarts_ = 0;
};

void StageFrameUnderRandomInput(benchmark::State& state) {
    RandomlyPlayedStage stage(static_cast<int>(state.range(0)));
    if (!stage.built()) {
        state.SkipWithError("the stage could not be built");
        return;
    }
    for (auto _ : state) {
        stage.frame();
        if (!stage.inPlay()) {
            state.PauseTiming();
            stage.restart();
            state.ResumeTiming();
            if (!stage.built()) {
                state.SkipWithError("the stage could not be built again");
                break;
            }
        }
    }
    const auto played = static_cast<double>(state.iterations());
    state.counters["x_real_time"] = benchmark::Counter(played / 60.0, benchmark::Counter::kIsRate);
    state.counters["play_share"] = played / (played + static_cast<double>(stage.outcomeFrames()));
    state.counters["restarts"] = static_cast<double>(stage.restarts());
}

}  // namespace

BENCHMARK(StageFrameUnderRandomInput)->DenseRange(1, 40)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
