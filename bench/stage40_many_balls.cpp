// Stage 40 in play with many balls in the field below the wall: the time of one frame's update
// of the stage (every ball moved, tested against the walls, the 41 heroes and the bar, splits
// and speeds settled), without drawing. The field is rebuilt and refilled outside the timing
// whenever too many balls have been lost or too many heroes destroyed.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/base/ref.h"
#include "engine/data/file_utils.h"
#include "engine/input/touch.h"
#include "engine/platform/view.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_batch_node.h"
#include "game/framework/game_proc.h"
#include "game/stages/stage40/ball.h"
#include "game/stages/stage40/bounce.h"
#include "game/stages/stage40/stage40.h"
#include "game/util/mersenne_twister.h"
#include "support/engine_fixture.h"
#include "support/stage_stand.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFewestHeroes = 30;

class Field {
  public:
    explicit Field(int balls) : balls_(balls), stage_(bench_.stand().start<Stage40>()) {
        auto* finger = new engine::Touch();
        finger->autorelease();
        finger->setTouchInfo(0, {160, 480 - 200}, 480);
        stage_->onTouchBegan(finger);
        refill();
    }

    Stage40& stage() { return *stage_; }

    bool wantsRefill() const {
        return stage_->getBallBatch()->getChildrenCount() < balls_ * 9 / 10 ||
               stage_->getHeroLayer()->getChildrenCount() < kFewestHeroes;
    }

    // A fresh field and the full number of balls, scattered below the wall, rising or falling.
    void refill() {
        stage_->resetStage();
        engine::AutoreleasePool::shared().drain();
        for (int i = 0; i < balls_; ++i) {
            const engine::Point at{8 + MT_randf() * 304, 80 + MT_randf() * 90};
            const float degrees = 20 + MT_randf() * 140;
            const engine::Point dir = stage40::unitAtDegrees(MT_rand() % 2 ? degrees : -degrees);
            auto* ball = engine::create<stage40::Ball>(at, dir, Stage40::kFirstBallSpeed);
            ball->setBallSplitable(true);
            stage_->getBallBatch()->addChild(ball);
        }
    }

  private:
    int balls_;
    milkatos::test::BenchStand bench_;
    Stage40* stage_ = nullptr;
};

void Stage40FrameUpdate(benchmark::State& state) {
    init_genrand(40);
    Field field(static_cast<int>(state.range(0)));
    long long ballFrames = 0;
    for (auto _ : state) {
        field.stage().update(kFrame);
        ballFrames += field.stage().getBallBatch()->getChildrenCount();
        if (field.wantsRefill()) {
            state.PauseTiming();
            field.refill();
            state.ResumeTiming();
        }
    }
    state.counters["balls"] = benchmark::Counter(static_cast<double>(ballFrames) /
                                                 static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(Stage40FrameUpdate)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
