// 1,000 sprites from one texture with a label after every hundred, drawn by the offscreen
// software renderer at 320 × 480. Draw calls are one per run of one texture in painter's order
// (10 sprite runs + 10 labels = 20).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/base/ref.h"
#include "engine/platform/view.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "sprite_picture.h"
#include "support/desktop_renderers.h"

namespace {

// Children are added in drawing order, so each label ends a run of a hundred sprites. Everything
// is computed from the index, which makes the scene the same on every run.
void buildScene(engine::Scene* scene, const std::string& image) {
    for (int i = 0; i < 1000; ++i) {
        engine::Sprite* sprite = engine::Sprite::create(image);
        // The strides scatter the sprites over the frame: sprite 10 lands at (50, 50), since 370 %
        // 320 and 530 % 480 are both 50.
        sprite->setPosition(static_cast<float>((i * 37) % 320), static_cast<float>((i * 53) % 480));
        sprite->setRotation(static_cast<float>(i % 90));
        // Runs from 155 to 254, so no sprite reaches the full 255.
        sprite->setOpacity(static_cast<uint8_t>(155 + i % 100));
        scene->addChild(sprite);
        // True at 99, 199 and so on to 999: ten labels, numbered 1 to 10, at heights from 24 to
        // 420.
        if (i % 100 == 99) {
            engine::LabelTTF* label = engine::LabelTTF::create(
                "ステージ " + std::to_string(i / 100 + 1), "Arial-BoldMT", 18);
            label->setPosition(160, static_cast<float>(24 + (i / 100) * 44));
            scene->addChild(label);
        }
    }
}

void SpritesAndLabelsPerFrame(benchmark::State& state) {
    auto renderer = milkatos::test::makeSoftwareRenderer(320, 480);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    // Set before the scene is built, because sprites and labels get their textures from the
    // current renderer.
    engine::Renderer::setCurrent(renderer.get());
    engine::View& view = engine::View::shared();
    view.setFrameSize(320, 480);
    view.setDesignResolutionSize(320, 480, engine::ResolutionPolicy::ShowAll);
    engine::Director& director = engine::Director::shared();
    director.reset();
    director.setOpenGLView(&view);
    director.setContentScaleFactor(1);
    director.setRenderer(renderer.get());

    const std::string image = bench::writeSpritePng("milkatos-bench-sprite.png");
    engine::Scene* scene = engine::create<engine::Scene>();
    director.runWithScene(scene);
    buildScene(scene, image);
    director.drawCurrentFrame();  // rasterises the labels once, outside the timing

    for (auto _ : state) director.drawCurrentFrame();

    state.counters["draw_calls_per_frame"] = renderer->drawCallsLastFrame();
    // Iterations divided by the measured seconds: 500 frames in 2 s read as 250.
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);

    // The scene goes first, then the cached textures and the pooled objects, all while the
    // renderer that made the textures is still alive; it is destroyed only when this function
    // returns.
    director.reset();
    director.setRenderer(nullptr);
    engine::TextureCache::shared().removeAllTextures();
    engine::AutoreleasePool::shared().drain();
    engine::Renderer::setCurrent(nullptr);
    std::filesystem::remove(image);
}

}  // namespace

BENCHMARK(SpritesAndLabelsPerFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
