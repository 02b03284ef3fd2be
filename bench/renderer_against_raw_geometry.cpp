// What the software renderer adds to SDL itself: the same frame of 1,000 rotated, tinted sprites
// from one texture at 320 × 480, once through SoftwareRenderer::drawFrame from the render queue and
// once as bare SDL_RenderGeometry calls on vertices converted beforehand, one per draw command.
// The ratio of the two times is the renderer's overhead.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/render_queue.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "sprite_picture.h"
#include "support/desktop_renderers.h"
#include "support/engine_fixture.h"
#include "support/queue_vertices.h"

namespace {

constexpr int kWidth = 320, kHeight = 480;

// The frame's draw list, as the director would build it.
void queueSprites(engine::RenderQueue& queue, const std::string& image) {
    engine::RefPtr<engine::Node> root = engine::create<engine::Node>();
    for (int i = 0; i < 1000; ++i) {
        engine::Sprite* sprite = engine::Sprite::create(image);
        sprite->setPosition(static_cast<float>((i * 37) % kWidth),
                            static_cast<float>((i * 53) % kHeight));
        sprite->setRotation(static_cast<float>(i % 90));
        sprite->setOpacity(static_cast<uint8_t>(155 + i % 100));
        root->addChild(sprite);
    }
    queue.clear();
    root->visit(queue, engine::AffineTransform::translation(0, 0), 255);
}

void EngineRendererFrame(benchmark::State& state) {
    milkatos::test::installTestBackends();
    auto renderer = milkatos::test::makeSoftwareRenderer(kWidth, kHeight);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    engine::Renderer::setCurrent(renderer.get());
    const std::string image = bench::writeSpritePng("milkatos-bench-geometry.png");
    {
        engine::RenderQueue queue;
        queueSprites(queue, image);
        const engine::Size size{kWidth, kHeight};
        const engine::Rect viewPort{0, 0, kWidth, kHeight};
        renderer->drawFrame(queue, size, viewPort, size);
        for (auto _ : state) renderer->drawFrame(queue, size, viewPort, size);
        state.counters["draw_calls"] = renderer->drawCallsLastFrame();
        engine::TextureCache::shared().removeAllTextures();
        engine::AutoreleasePool::shared().drain();
    }
    engine::Renderer::setCurrent(&milkatos::test::testRenderer());
    std::filesystem::remove(image);
}

void RawRenderGeometryFrame(benchmark::State& state) {
    milkatos::test::installTestBackends();
    const std::string image = bench::writeSpritePng("milkatos-bench-geometry.png");
    engine::RenderQueue queue;
    queueSprites(queue, image);  // through the null renderer: only the vertices are wanted
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    const engine::RgbaImage picture = bench::spritePicture();
    SDL_Texture* texture =
        sdl ? SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                picture.width, picture.height)
            : nullptr;
    if (texture) SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * 4);
    if (!sdl || !texture) {
        state.SkipWithError("no software renderer");
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> vertices;
    for (const milkatos::test::QueueVertex& v : milkatos::test::queueVertices(queue)) {
        vertices.push_back({{v.position.x, kHeight - v.position.y},
                            {v.color.r, v.color.g, v.color.b, v.color.a},
                            {v.u, v.v}});
    }
    // Each quad's two triangles, as every backend splits it.
    std::vector<int> indices;
    for (int base = 0; base < static_cast<int>(vertices.size()); base += 4)
        indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    const auto frame = [&] {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const engine::DrawCommand& c : queue.commands()) {
            SDL_RenderGeometry(sdl, texture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data() + 6 * c.first, static_cast<int>(6 * c.count));
        }
    };
    frame();
    for (auto _ : state) frame();
    state.counters["draw_calls"] = static_cast<double>(queue.commands().size());
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
    engine::TextureCache::shared().removeAllTextures();
    engine::AutoreleasePool::shared().drain();
    std::filesystem::remove(image);
}

}  // namespace

BENCHMARK(EngineRendererFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawRenderGeometryFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
