/*
 * Writes pictures as PNG, to a file and to memory, and reads them back through the engine's reader
 * and SDL_image. Comparing against a second decoder keeps a matching mistake in the engine's
 * writer and reader from passing unnoticed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/image/png_codec.h"
#include "sdl_image_reference.h"
#include "support/engine_fixture.h"

namespace milkatos::test {
namespace {

engine::RgbaImage gradient(int width, int height) {
    engine::RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(image.rowBytes() * height);
    // The values wrap at 256 (byte 37 is 259, stored as 3) and run through alpha too, so shifted
    // rows or swapped channels show.
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 7);
    return image;
}

class PngWriting : public EngineTest {};

TEST_F(PngWriting, AWrittenPictureReadsBackTheSameHereAndInSdlImage) {
    const engine::RgbaImage picture = gradient(37, 5);
    const std::string path = writableDir + "gradient.png";
    std::string error;
    ASSERT_TRUE(engine::writePngFile(path, picture, &error)) << error;
    engine::RgbaImage back;
    ASSERT_TRUE(engine::readPngFile(path, back, &error)) << error;
    EXPECT_EQ(firstDifference(back, picture), "");
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(engine::encodePng(picture, bytes, &error)) << error;
    EXPECT_EQ(firstDifference(decodedBySdlImage(bytes), picture), "");
}

TEST_F(PngWriting, AnEmptyPictureOrAnUnwritablePlaceIsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(engine::writePngFile(writableDir + "empty.png", engine::RgbaImage(), &error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
    engine::RgbaImage shortPixels = gradient(4, 4);
    // One byte short of what 4 × 4 needs: the size fields alone must not be believed.
    shortPixels.pixels.pop_back();
    EXPECT_FALSE(engine::writePngFile(writableDir + "short.png", shortPixels, &error));
    // The folder does not exist, so opening the file fails, and the reason must name the path.
    const std::string nowhere = writableDir + "no/such/folder/x.png";
    EXPECT_FALSE(engine::writePngFile(nowhere, gradient(2, 2), &error));
    EXPECT_NE(error.find(nowhere), std::string::npos) << error;
}

}  // namespace
}  // namespace milkatos::test
