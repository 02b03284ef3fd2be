#include <gtest/gtest.h>

#include <png.h>

#include "engine/render/image/png_codec.h"
#include "png_samples.h"
#include "sdl_image_reference.h"

namespace milkatos::test {
namespace {

// Odd sizes, so that rows of packed samples end inside a byte and every interlace pass has rows.
constexpr int kWidth = 13;
constexpr int kHeight = 11;

// SDL_image sizes its picture by the channels before a grey picture's transparent colour
// becomes alpha, and so misreads it; the engine reads it right.
bool sdlImageMisreads(const PngKind& kind) {
    return kind.colorType == PNG_COLOR_TYPE_GRAY &&
           kind.transparency == PngKind::Transparency::OneColour;
}

TEST(PngDecoding, EveryColourTypeDepthAndTransparencyGivesItsRgbaAsSdlImageDid) {
    for (const PngKind& kind : everyPngKind()) {
        SCOPED_TRACE(kind.name);
        const std::vector<uint8_t> file = makePng(kind, kWidth, kHeight);
        ASSERT_FALSE(file.empty());
        engine::RgbaImage ours;
        std::string error;
        ASSERT_TRUE(engine::decodePng(file.data(), file.size(), ours, &error)) << error;
        engine::RgbaImage truth;
        truth.width = kWidth;
        truth.height = kHeight;
        truth.pixels = expectedRgba(kind, kWidth, kHeight);
        EXPECT_EQ(firstDifference(ours, truth), "");
        if (!sdlImageMisreads(kind)) {
            EXPECT_EQ(firstDifference(ours, decodedBySdlImage(file)), "");
        }
    }
}

}  // namespace
}  // namespace milkatos::test
