#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/render/render_queue.h"
#include "game_pictures.h"

using milkatos::test::GamePictures;
using milkatos::test::Picture;

namespace {

using SixteenBitIndices = GamePictures;

// OpenGL ES 2 draws with 16-bit indices only. Twenty thousand one-point squares of one colour
// are 80,000 vertices in a single run: every square must still land on its own pixel.
TEST_F(SixteenBitIndices, ARunOfEightyThousandVerticesIsSplitAndDrawnWhole) {
    ASSERT_TRUE(startGles2(320, 480));
    engine::RenderQueue queue;
    constexpr int kSquares = 20000;
    for (int i = 0; i < kSquares; ++i) {
        const float x = static_cast<float>((i % 160) * 2), y = static_cast<float>((i / 160) * 2);
        queue.addColorRect({x, y, 1, 1}, {255, 255, 255, 255});
    }
    ASSERT_EQ(queue.commands().size(), 1u);
    gles2->drawFrame(queue, {320, 480}, {0, 0, 320, 480}, {320, 480});
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(gles2->drawCallsLastFrame(), 2);
    Picture picture;
    ASSERT_TRUE(gles2->readPixels(picture.rgba, picture.width, picture.height));
    int white = 0;
    for (size_t i = 0; i < picture.rgba.size(); i += 4) white += picture.rgba[i] == 255;
    EXPECT_EQ(white, kSquares);
}

}  // namespace
