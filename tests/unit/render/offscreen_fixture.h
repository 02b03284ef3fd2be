/*
 * Gives render tests a running scene and the pixels it produces. SetUp installs a software
 * renderer and runs an empty scene; a test adds nodes to it, calls draw() and then reads colours
 * with at(). The pixels, width and height are a copy of the last drawn frame, so later scene
 * changes show only after another draw(). A test wanting another frame size calls useFrame()
 * before drawing.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/platform/view.h"
#include "engine/render/image/png_codec.h"
#include "engine/render/software/software_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/desktop_renderers.h"
#include "support/engine_fixture.h"

namespace milkatos::test {

// A running scene drawn by the software renderer at a chosen frame size.
class OffscreenTest : public EngineTest {
  protected:
    struct Rgba {
        uint8_t r, g, b, a;
        bool operator==(const Rgba&) const = default;
    };

    void SetUp() override {
        EngineTest::SetUp();
        useFrame(320, 480);
        scene = engine::create<engine::Scene>();
        engine::Director::shared().runWithScene(scene);
    }

    // The scene, the cached textures and the pooled objects go before the renderer that drew them.
    // The current renderer is switched back first, so it never points at a freed one.
    void TearDown() override {
        engine::Director::shared().reset();
        engine::TextureCache::shared().removeAllTextures();
        engine::AutoreleasePool::shared().drain();
        engine::Renderer::setCurrent(&testRenderer());
        renderer.reset();
        EngineTest::TearDown();
    }

    // A new renderer of `width` × `height` pixels; the design stays 320 × 480.
    void useFrame(int width, int height) {
        // The assignment below frees the previous renderer, so the current one must point
        // elsewhere by then.
        engine::Renderer::setCurrent(&testRenderer());
        renderer = makeSoftwareRenderer(width, height);
        engine::Renderer::setCurrent(renderer.get());
        engine::View::shared().setFrameSize(static_cast<float>(width), static_cast<float>(height));
        engine::View::shared().setDesignResolutionSize(320, 480, engine::ResolutionPolicy::ShowAll);
    }

    void draw() {
        engine::Director& director = engine::Director::shared();
        // The director is given the renderer for this frame only, so it keeps no pointer to one
        // that useFrame() or TearDown() later frees.
        director.setRenderer(renderer.get());
        director.drawCurrentFrame();
        director.setRenderer(nullptr);
        engine::RgbaImage picture = renderer->picture();
        pixels = std::move(picture.pixels);
        width = picture.width;
        height = picture.height;
    }

    // After draw(): the pixel at (x, y), frame pixels from the top left.
    Rgba at(int x, int y) const {
        // Four bytes a pixel, row by row: at width 320, (5, 2) starts at (2 * 320 + 5) * 4 = 2580.
        // The point must lie inside the last drawn frame.
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    // A PNG of one colour in the private folder; returns its full path.
    std::string writePng(const std::string& name, int w, int h, Rgba colour) {
        engine::RgbaImage image;
        image.width = w;
        image.height = h;
        for (int i = 0; i < w * h; ++i)
            image.pixels.insert(image.pixels.end(), {colour.r, colour.g, colour.b, colour.a});
        const std::string path = writableDir + name;
        std::string error;
        EXPECT_TRUE(engine::writePngFile(path, image, &error)) << error;
        return path;
    }

    std::unique_ptr<engine::SoftwareRenderer> renderer;
    engine::Scene* scene = nullptr;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

}  // namespace milkatos::test
