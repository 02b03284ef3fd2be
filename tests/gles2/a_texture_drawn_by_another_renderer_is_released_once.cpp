#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

#include "egl_context.h"
#include "engine/render/gles2/gles2_renderer.h"
#include "engine/render/render_queue.h"
#include "engine/render/sdl2/sdl2_renderer.h"
#include "engine/render/texture.h"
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
        gles2 = Gles2Renderer::create();
        ASSERT_TRUE(gles2);
        software = Sdl2Renderer::createOffscreen(32, 32);
        ASSERT_TRUE(software);
        path = writableDir + "red.png";
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
    }

    void TearDown() override {
        software.reset();
        gles2.reset();
        gl.reset();
        EngineTest::TearDown();
    }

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
    std::unique_ptr<Sdl2Renderer> software;
    std::string path;
};

TEST_F(TextureBetweenRenderers, OneTheGles2RendererMadeAndTheSoftwareOneDrewIsFreedOnce) {
    Texture* texture = madeBy(*gles2);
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
