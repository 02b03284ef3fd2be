/*
 * Checks that a texture loaded by one renderer and then drawn by another leaves the first
 * renderer's hands and is freed a single time. Each test loads a red 8 × 8 PNG with one renderer,
 * draws it with the other, releases it and then destroys one renderer while the EGL context is
 * still current. The outcome is read from the GLES2 renderer's texture counts, the texture's owner
 * and the GL error state.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>

#include "egl_context.h"
#include "engine/render/gles2/gles2_renderer.h"
#include "engine/render/image/png_codec.h"
#include "engine/render/render_queue.h"
#include "engine/render/software/software_renderer.h"
#include "engine/render/texture.h"
#include "support/desktop_renderers.h"
#include "support/engine_fixture.h"

using namespace engine;
using milkatos::test::EglContext;
using milkatos::test::EngineTest;

namespace {

class TextureBetweenRenderers : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        gl = EglContext::create(32, 32, error);
        ASSERT_TRUE(gl) << error;
        gles2 = milkatos::test::makeGles2Renderer();
        ASSERT_TRUE(gles2);
        software = milkatos::test::makeSoftwareRenderer(32, 32);
        path = writableDir + "red.png";
        RgbaImage red;
        red.width = red.height = 8;
        for (int i = 0; i < 64; ++i) red.pixels.insert(red.pixels.end(), {255, 0, 0, 255});
        ASSERT_TRUE(writePngFile(path, red));
    }

    // The GLES2 renderer goes before the context, so that its GL objects are deleted while that
    // context still exists. A renderer the test has already reset is null here, and resetting it
    // again does nothing.
    void TearDown() override {
        software.reset();
        gles2.reset();
        gl.reset();
        EngineTest::TearDown();
    }

    // The caller must release() the texture. A failed load is recorded as a test failure, but the
    // texture is still returned.
    Texture* madeBy(Renderer& maker) const {
        auto* texture = new Texture();
        texture->setPath(path);
        EXPECT_TRUE(maker.loadTexture(*texture, path, 1));
        return texture;
    }

    static void drawWith(Renderer& renderer, Texture* texture) {
        RenderQueue queue;
        Quad quad;
        quad.texture = texture;
        quad.rect = {0, 0, 8, 8};
        queue.addQuad(quad);
        renderer.drawFrame(queue, {32, 32}, {0, 0, 32, 32}, {32, 32});
    }

    std::unique_ptr<EglContext> gl;
    std::unique_ptr<Gles2Renderer> gles2;
    std::unique_ptr<SoftwareRenderer> software;
    std::string path;
};

TEST_F(TextureBetweenRenderers, OneTheGles2RendererMadeAndTheSoftwareOneDrewIsFreedOnce) {
    Texture* texture = madeBy(*gles2);
    // Taken after the load, so the hand-over shows as exactly one less, whatever else the renderer
    // holds.
    const size_t held = gles2->liveTextureCount();
    drawWith(*software, texture);
    EXPECT_EQ(gles2->liveTextureCount(), held - 1) << "its GL texture was kept";
    texture->release();
    gles2.reset();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextureBetweenRenderers, OneTheSoftwareRendererMadeAndTheGles2OneDrewIsFreedOnce) {
    Texture* texture = madeBy(*software);
    drawWith(*gles2, texture);
    EXPECT_EQ(texture->getOwner(), gles2.get());
    texture->release();
    software.reset();
    EXPECT_EQ(gles2->textures().size(), 0u);
}

}  // namespace
