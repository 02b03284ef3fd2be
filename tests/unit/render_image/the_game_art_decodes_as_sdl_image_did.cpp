/*
 * Decodes each PNG lying directly in the two asset folders with both the engine and SDL_image, and
 * expects the same size and bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/image/png_codec.h"
#include "sdl_image_reference.h"

namespace milkatos::test {
namespace {

namespace fs = std::filesystem;

TEST(PngDecoding, EveryPictureOfTheGameGivesTheRgbaSdlImageGave) {
    int pictures = 0;
    for (const char* folder : {"resources-sd", "resources-hd"}) {
        const fs::path root = fs::path(MILKATOS_ASSET_ROOT) / folder;
        ASSERT_TRUE(fs::is_directory(root)) << root;
        for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
            if (entry.path().extension() != ".png") continue;
            // The comparison reports only a pixel, so the trace adds the file's path to a failure.
            SCOPED_TRACE(entry.path().string());
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>()};
            engine::RgbaImage ours;
            std::string error;
            ASSERT_TRUE(engine::readPngFile(entry.path().string(), ours, &error)) << error;
            // An EXPECT, so one differing picture does not keep the remaining ones from being
            // compared.
            EXPECT_EQ(firstDifference(ours, decodedBySdlImage(bytes)), "");
            ++pictures;
        }
    }
    // Without this, folders holding no PNG would pass with nothing compared.
    EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace milkatos::test
