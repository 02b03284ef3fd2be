// One drawn frame of a stage (building the draw list and drawing it) through the GLES2 renderer
// on llvmpipe (Mesa's surfaceless EGL, glFinish included) and through the software renderer, both
// on the generated stand-in art, at 320 × 480 (the sd art) and at the window's 640 × 960 (the hd
// art). The arguments are the stage and the frame's width. The GLES2 benchmark's x_software_time
// is its frame time over the software frame time of the same stage and size, measured just
// before it: the ratio matters, not the times of this machine. Its wall time holds
// llvmpipe's rasterising threads; its CPU time is the game thread's own share, the part a phone's
// GPU does not take over.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "egl_context.h"
#include "engine/data/file_utils.h"
#include "engine/platform/view.h"
#include "engine/render/gles2/gles2_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "game/framework/game.h"
#include "game/scenes/game_factory.h"
#include "support/desktop_renderers.h"
#include "support/stage_stand.h"

namespace {

constexpr int kSettleFrames = 60;

// Keyed by stage and frame width.
std::map<std::pair<int, int>, double>& softwareSecondsPerFrame() {
    static std::map<std::pair<int, int>, double> seconds;
    return seconds;
}

// The stage built and run a second with `maker` making its textures and labels, then drawn
// by it on demand.
class DrawnStage {
  public:
    DrawnStage(int stage, int width, engine::Renderer& maker) {
        bench_ = std::make_unique<milkatos::test::BenchStand>();
        const bool hd = width > 320;
        engine::View& view = engine::View::shared();
        view.setFrameSize(static_cast<float>(width), width * 1.5f);
        view.setDesignResolutionSize(320, 480, engine::ResolutionPolicy::ShowAll);
        engine::Director::shared().setContentScaleFactor(hd ? 2 : 1);
        engine::FileUtils& files = engine::FileUtils::shared();
        files.setResourceRoot(MILKATOS_BENCH_ASSETS);
        files.setSearchPaths({hd ? "resources-hd" : "resources-sd"});
        engine::Renderer::setCurrent(&maker);
        Game* game = gameFactory(stage - 1, bench_->stand().host());
        if (game) {
            bench_->stand().host()->addChild(game);
            game->startGame();
        }
        built_ = game != nullptr;
        for (int i = 0; i < kSettleFrames; ++i) milkatos::test::BenchStand::frame();
        engine::Director::shared().setRenderer(&maker);
    }
    ~DrawnStage() {
        engine::Director::shared().setRenderer(nullptr);
        bench_.reset();
        engine::TextureCache::shared().removeAllTextures();
        engine::AutoreleasePool::shared().drain();
    }
    DrawnStage(const DrawnStage&) = delete;
    DrawnStage& operator=(const DrawnStage&) = delete;

    bool built() const { return built_; }
    static void draw() { engine::Director::shared().drawCurrentFrame(); }

  private:
    std::unique_ptr<milkatos::test::BenchStand> bench_;
    bool built_ = false;
};

template <class Draw>
double timeFrames(benchmark::State& state, Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) draw();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return state.iterations() ? spent.count() / static_cast<double>(state.iterations()) : 0;
}

void SoftwareStageFrame(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1));
    auto renderer = milkatos::test::makeSoftwareRenderer(width, width * 3 / 2);
    {
        DrawnStage drawn(stage, width, *renderer);
        if (!drawn.built()) {
            state.SkipWithError("the stage could not be built");
            return;
        }
        softwareSecondsPerFrame()[{stage, width}] = timeFrames(state, [] { DrawnStage::draw(); });
        state.counters["draw_calls"] = renderer->drawCallsLastFrame();
    }
    engine::Renderer::setCurrent(nullptr);
}

void Gles2StageFrame(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1));
    std::string error;
    auto context = milkatos::test::EglContext::create(width, width * 3 / 2, error);
    auto renderer = context ? milkatos::test::makeGles2Renderer() : nullptr;
    if (!renderer) {
        state.SkipWithError(("no OpenGL ES 2 context: " + error).c_str());
        return;
    }
    {
        DrawnStage drawn(stage, width, *renderer);
        if (!drawn.built()) {
            state.SkipWithError("the stage could not be built");
            return;
        }
        const double seconds = timeFrames(state, [] {
            DrawnStage::draw();
            glFinish();
        });
        state.counters["draw_calls"] = renderer->drawCallsLastFrame();
        const auto software = softwareSecondsPerFrame().find({stage, width});
        if (software != softwareSecondsPerFrame().end() && software->second > 0)
            state.counters["x_software_time"] = seconds / software->second;
    }
    engine::Renderer::setCurrent(nullptr);
}

}  // namespace

BENCHMARK(SoftwareStageFrame)
    ->ArgsProduct({{1, 8, 20, 40}, {320, 640}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Gles2StageFrame)
    ->ArgsProduct({{1, 8, 20, 40}, {320, 640}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
