#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "game_pictures.h"

using milkatos::test::EglContext;
using milkatos::test::GamePictures;
using milkatos::test::Picture;
using milkatos::test::Shot;

namespace {

class LostContext : public GamePictures {
  protected:
    // The phone's surface goes and comes back: the old context and every GL object in it are
    // destroyed, a new one is made current and the renderer is told.
    void loseContext() {
        gl.reset();
        std::string error;
        gl = EglContext::create(320, 480, error);
        ASSERT_TRUE(gl) << error;
        ASSERT_TRUE(gles2->resetContext());
    }
};

// How the app's nativeInit tells a new surface's context from the one it already draws in.
TEST_F(LostContext, TheRendererKnowsWhetherItsObjectsAreInTheCurrentContext) {
    ASSERT_TRUE(startGles2(320, 480));
    EXPECT_TRUE(gles2->hasContextObjects());
    gl.reset();
    std::string error;
    gl = EglContext::create(320, 480, error);
    ASSERT_TRUE(gl) << error;
    EXPECT_FALSE(gles2->hasContextObjects());
    ASSERT_TRUE(gles2->resetContext());
    EXPECT_TRUE(gles2->hasContextObjects());
}

// As the app's nativeInit does on a new surface: the cache uploads its textures at once; the
// labels are made again when they are next drawn.
TEST_F(LostContext, TheCacheReloadedDrawsTheSamePictureWithTheSameTextureCount) {
    ASSERT_TRUE(startGles2(320, 480));
    open(Shot{"stage8", 8}, *gles2);
    const Picture before = drawWithGles2(*gles2);
    const size_t texturesBefore = gles2->liveTextureCount();
    for (int loss = 0; loss < 2; ++loss) {
        SCOPED_TRACE(loss);
        loseContext();
        EXPECT_EQ(gles2->liveTextureCount(), 0u);
        engine::TextureCache::shared().reloadAllTextures();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const Picture after = drawWithGles2(*gles2);
        EXPECT_TRUE(after.rgba == before.rgba);
        EXPECT_EQ(after.drawCalls, before.drawCalls);
        EXPECT_EQ(gles2->liveTextureCount(), texturesBefore);
    }
}

TEST_F(LostContext, WithoutAReloadEveryTextureIsMadeAgainWhenDrawn) {
    ASSERT_TRUE(startGles2(320, 480));
    open(Shot{"title", 0}, *gles2);
    const Picture before = drawWithGles2(*gles2);
    const size_t texturesBefore = gles2->liveTextureCount();
    loseContext();
    const Picture after = drawWithGles2(*gles2);
    EXPECT_TRUE(after.rgba == before.rgba);
    EXPECT_EQ(gles2->liveTextureCount(), texturesBefore);
}

// The game goes on after the loss: frames drawn as the director draws them, a scene change
// with new textures, and no GL error.
TEST_F(LostContext, TheGameGoesOnDrawingFramesAfterIt) {
    ASSERT_TRUE(startGles2(320, 480));
    open(Shot{"stage1", 1}, *gles2);
    loseContext();
    engine::TextureCache::shared().reloadAllTextures();
    engine::Director& director = engine::Director::shared();
    director.setRenderer(gles2.get());
    frames(60);
    director.setRenderer(nullptr);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_GT(gles2->drawCallsLastFrame(), 0);
}

}  // namespace
