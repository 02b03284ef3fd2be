#include <memory>

#include "engine/render/render_queue.h"
#include "engine/render/texture.h"
#include "offscreen_fixture.h"

using namespace engine;
using milkatos::test::OffscreenTest;

class TextureAdoption : public OffscreenTest {
  protected:
    // The texture of `path` made by `maker`, held only by the caller.
    static Texture* madeBy(Renderer& maker, const std::string& path) {
        auto* texture = new Texture();
        texture->setPath(path);
        EXPECT_TRUE(maker.loadTexture(*texture, path, 1));
        return texture;
    }

    static void drawWith(Renderer& renderer, Texture* texture) {
        RenderQueue queue;
        queue.addColorRect({0, 0, 8, 8}, {0, 0, 0, 255});
        Quad quad;
        quad.texture = texture;
        quad.rect = {0, 0, 8, 8};
        queue.addQuad(quad);
        renderer.drawFrame(queue, {320, 480}, {0, 0, 320, 480}, {320, 480});
    }
};

// Renderer A makes the texture, renderer B draws it (and so takes it over), the texture is freed,
// then A goes: A must not reach for the freed texture.
TEST_F(TextureAdoption, TheFirstRendererForgetsATextureTheSecondTookOver) {
    const std::string path = writePng("red.png", 8, 8, {255, 0, 0, 255});
    std::unique_ptr<SoftwareRenderer> a = milkatos::test::makeSoftwareRenderer(32, 32);
    Texture* texture = madeBy(*a, path);
    drawWith(*renderer, texture);
    texture->release();
    a.reset();
}

// The other way round: the texture outlives both renderers and is left empty, never calling
// back into either.
TEST_F(TextureAdoption, ATextureOutlivingBothRenderersIsLeftEmpty) {
    const std::string path = writePng("green.png", 8, 8, {0, 255, 0, 255});
    std::unique_ptr<SoftwareRenderer> a = milkatos::test::makeSoftwareRenderer(32, 32);
    Texture* texture = madeBy(*a, path);
    drawWith(*renderer, texture);
    a.reset();
    renderer.reset();
    EXPECT_EQ(texture->getHandle(), nullptr);
    texture->release();
}

// The null renderer keeps its textures as the others do, so one it made and another drew is
// not listed twice, and one that goes leaves no trace in either.
TEST_F(TextureAdoption, EveryRendererListsOnlyTheTexturesItHolds) {
    const std::string path = writePng("blue.png", 8, 8, {0, 0, 255, 255});
    NullRenderer null;
    Texture* texture = madeBy(null, path);
    EXPECT_EQ(null.textures().size(), 1u);
    EXPECT_EQ(texture->getOwner(), &null);
    const size_t before = renderer->textures().size();

    drawWith(*renderer, texture);
    EXPECT_EQ(null.textures().size(), 0u);
    EXPECT_EQ(renderer->textures().size(), before + 1);
    EXPECT_EQ(texture->getOwner(), renderer.get());

    texture->release();
    EXPECT_EQ(renderer->textures().size(), before);
}
