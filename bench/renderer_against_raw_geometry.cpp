// What the GLES2 renderer adds to OpenGL ES 2 itself: the same frame of 1,000 turned, tinted
// sprites from one texture at 320 × 480 on Mesa's offscreen EGL context (llvmpipe), once through
// Gles2Renderer::drawFrame from the render queue (vertices and indices built from the quads,
// uploaded, drawn) and once as bare GL calls with the renderer's own shader: the vertices
// converted beforehand, uploaded each frame as a frame's vertices must be, one glDrawElements per
// draw command. glFinish ends every frame of both. The GLES2 benchmark's x_bare_gl_time is its
// frame time over the bare frame's, measured just before it; the software renderer's frame of the
// same sprites stands beside them.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "egl_context.h"
#include "engine/base/ref.h"
#include "engine/render/gles2/gles2_program.h"
#include "engine/render/gles2/gles2_renderer.h"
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
constexpr int kSprites = 1000;

double& bareSecondsPerFrame() {
    static double seconds = 0;
    return seconds;
}

// The frame's draw list, as the director would build it.
void queueSprites(engine::RenderQueue& queue, const std::string& image) {
    engine::RefPtr<engine::Node> root = engine::create<engine::Node>();
    for (int i = 0; i < kSprites; ++i) {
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

template <class Draw>
double timeFrames(benchmark::State& state, Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) draw();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return state.iterations() ? spent.count() / static_cast<double>(state.iterations()) : 0;
}

// The sprites drawn by `renderer`, which makes their texture; `gl`: a GLES2 renderer, whose
// frames end with glFinish.
template <class Renderer>
void rendererFrame(benchmark::State& state, Renderer& renderer, bool gl, const char* picture) {
    engine::Renderer::setCurrent(&renderer);
    const std::string image = bench::writeSpritePng(picture);
    {
        engine::RenderQueue queue;
        queueSprites(queue, image);
        const engine::Size size{kWidth, kHeight};
        const engine::Rect viewPort{0, 0, kWidth, kHeight};
        renderer.drawFrame(queue, size, viewPort, size);
        const double seconds = timeFrames(state, [&] {
            renderer.drawFrame(queue, size, viewPort, size);
            if (gl) glFinish();
        });
        state.counters["draw_calls"] = renderer.drawCallsLastFrame();
        if (gl && bareSecondsPerFrame() > 0)
            state.counters["x_bare_gl_time"] = seconds / bareSecondsPerFrame();
        engine::TextureCache::shared().removeAllTextures();
        engine::AutoreleasePool::shared().drain();
    }
    engine::Renderer::setCurrent(&milkatos::test::testRenderer());
    std::filesystem::remove(image);
}

void SoftwareRendererFrame(benchmark::State& state) {
    milkatos::test::installTestBackends();
    auto renderer = milkatos::test::makeSoftwareRenderer(kWidth, kHeight);
    rendererFrame(state, *renderer, false, "milkatos-bench-geometry-software.png");
}

void Gles2RendererFrame(benchmark::State& state) {
    milkatos::test::installTestBackends();
    std::string error;
    auto context = milkatos::test::EglContext::create(kWidth, kHeight, error);
    auto renderer = context ? milkatos::test::makeGles2Renderer() : nullptr;
    if (!renderer) {
        state.SkipWithError(("no OpenGL ES 2 context: " + error).c_str());
        return;
    }
    rendererFrame(state, *renderer, true, "milkatos-bench-geometry-gles2.png");
    renderer.reset();
}

// The queue's vertices as the renderer's shader reads them, in design points (here pixels).
std::vector<engine::Gles2Renderer::GlVertex> glVertices(const engine::RenderQueue& queue) {
    std::vector<engine::Gles2Renderer::GlVertex> out;
    for (const milkatos::test::QueueVertex& v : milkatos::test::queueVertices(queue))
        out.push_back(
            {v.position.x, v.position.y, v.u, v.v, v.color.r, v.color.g, v.color.b, v.color.a});
    return out;
}

void BareGlFrame(benchmark::State& state) {
    milkatos::test::installTestBackends();
    std::string error;
    auto context = milkatos::test::EglContext::create(kWidth, kHeight, error);
    engine::Gles2Program program;
    if (!context || !program.build()) {
        state.SkipWithError(("no OpenGL ES 2 context: " + error).c_str());
        return;
    }
    const std::string image = bench::writeSpritePng("milkatos-bench-geometry-bare.png");
    engine::RenderQueue queue;
    queueSprites(queue, image);  // through the null renderer: only the vertices are wanted
    const auto vertices = glVertices(queue);
    // Each quad's two triangles, as the renderer splits it.
    std::vector<uint16_t> indices;
    for (int base = 0; base < static_cast<int>(vertices.size()); base += 4) {
        for (int corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<uint16_t>(base + corner));
    }

    const engine::RgbaImage picture = bench::spritePicture();
    GLuint texture = 0, buffers[2] = {0, 0};
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    for (GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, parameter, GL_LINEAR);
    for (GLenum parameter : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, parameter, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.pixels.data());
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2),
                 indices.data(), GL_STATIC_DRAW);

    glViewport(0, 0, kWidth, kHeight);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.use(2.0f / kWidth, 2.0f / kHeight, -1, -1);
    using Vertex = engine::Gles2Renderer::GlVertex;
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glVertexAttribPointer(engine::Gles2Program::kPositionAttribute, 2, GL_FLOAT, GL_FALSE,
                          sizeof(Vertex), at(offsetof(Vertex, x)));
    glVertexAttribPointer(engine::Gles2Program::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE,
                          sizeof(Vertex), at(offsetof(Vertex, u)));
    glVertexAttribPointer(engine::Gles2Program::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE,
                          sizeof(Vertex), at(offsetof(Vertex, r)));
    for (GLuint attribute :
         {engine::Gles2Program::kPositionAttribute, engine::Gles2Program::kTexCoordAttribute,
          engine::Gles2Program::kColorAttribute})
        glEnableVertexAttribArray(attribute);

    const auto frame = [&] {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.data(), GL_STREAM_DRAW);
        for (const engine::DrawCommand& c : queue.commands())
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * c.count), GL_UNSIGNED_SHORT,
                           at(6 * c.first * sizeof(uint16_t)));
        glFinish();
    };
    frame();
    bareSecondsPerFrame() = timeFrames(state, frame);
    state.counters["draw_calls"] = static_cast<double>(queue.commands().size());

    glDeleteBuffers(2, buffers);
    glDeleteTextures(1, &texture);
    program.destroy();
    engine::TextureCache::shared().removeAllTextures();
    engine::AutoreleasePool::shared().drain();
    std::filesystem::remove(image);
}

}  // namespace

BENCHMARK(SoftwareRendererFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareGlFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(Gles2RendererFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_MAIN();
