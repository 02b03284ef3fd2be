/*
 * Feeds damaged PNG data to the engine's decoder and file reader and expects a refusal, with a
 * fitting reason wherever one is asked for. The damaged inputs all start from one good 16 × 16
 * file, apart from the empty and plain-text ones; they are cut short or have bytes changed at
 * offsets found by walking the chunks. Where a header value is the target, the checksum is
 * recomputed so that the value itself is what gets refused.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/image/png_codec.h"
#include "png_samples.h"
#include "support/engine_fixture.h"

namespace milkatos::test {
namespace {

constexpr size_t kSignature = 8;
constexpr size_t kIhdrEnd = 8 + 25;  // signature, then IHDR's length, type, 13 bytes and CRC

std::vector<uint8_t> aGoodPng() {
    return makePng({"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8}, 16, 16);
}

// The offset of the first byte of the first chunk of `type`.
size_t chunkAt(const std::vector<uint8_t>& file, const char* type) {
    // A chunk opens with a 4-byte length and a 4-byte type, so eight bytes must remain before
    // either is read.
    for (size_t at = kSignature; at + 8 <= file.size();) {
        const size_t length =
            (size_t{file[at]} << 24) | (file[at + 1] << 16) | (file[at + 2] << 8) | file[at + 3];
        if (std::string(file.begin() + at + 4, file.begin() + at + 8) == type) return at;
        // The length counts the data alone; length, type and CRC add 12. IHDR at 8 with 13 bytes
        // of data puts the next chunk at 33.
        at += 12 + length;
    }
    // A type that is not found gives the file's size, an offset past the last byte.
    return file.size();
}

void setBigEndian(std::vector<uint8_t>& file, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// The header with another width or height and a checksum that matches it, so that the reader
// looks at the value rather than stopping at the checksum.
std::vector<uint8_t> withHeaderWord(std::vector<uint8_t> file, size_t at, uint32_t value) {
    setBigEndian(file, at, value);
    uint32_t crc = 0xFFFFFFFFu;
    // A chunk's CRC covers its type and data but not its length, here bytes 12 to 28.
    for (size_t i = kSignature + 4; i < kIhdrEnd - 4; ++i) {
        crc ^= file[i];
        // The subtraction gives a mask of all ones when the low bit is set and zero otherwise, so
        // the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    setBigEndian(file, kIhdrEnd - 4, crc ^ 0xFFFFFFFFu);
    return file;
}

// The last field is a piece of text the error must contain, not the whole message.
struct Broken {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reasonHolds;
};

std::vector<Broken> brokenFiles() {
    const std::vector<uint8_t> good = aGoodPng();
    const size_t idat = chunkAt(good, "IDAT");
    std::vector<Broken> cases;
    cases.push_back({"nothing", {}, "not a PNG"});
    cases.push_back({"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "not a PNG"});
    cases.push_back(
        {"the signature alone", {good.begin(), good.begin() + kSignature}, "ends early"});
    cases.push_back({"half the header", {good.begin(), good.begin() + 20}, "ends early"});
    cases.push_back({"the header alone", {good.begin(), good.begin() + kIhdrEnd}, "ends early"});
    cases.push_back({"half the pixels", {good.begin(), good.begin() + idat + 30}, "ends early"});
    std::vector<uint8_t> crc = good;
    // Only the stored checksum changes; the header's values stay valid.
    crc[kIhdrEnd - 1] ^= 0xFF;
    cases.push_back({"a wrong header checksum", crc, "CRC"});
    // The width stands at offset 16, after the signature, the length and the type, and the height
    // follows at 20. One past the limit is the smallest value to be refused for size.
    cases.push_back({"a picture wider than the limit",
                     withHeaderWord(good, 16, engine::kMaxPngSide + 1), "width"});
    cases.push_back({"a picture taller than the limit",
                     withHeaderWord(good, 20, engine::kMaxPngSide + 1), "height"});
    cases.push_back({"no rows", withHeaderWord(good, 20, 0), "height"});
    std::vector<uint8_t> scrambled = good;
    // Offset 10 passes the chunk's length, type and two-byte zlib header, so the damage falls on
    // the compressed data.
    for (size_t i = idat + 10; i < idat + 40 && i < scrambled.size(); ++i) scrambled[i] ^= 0x5A;
    cases.push_back({"scrambled pixel data", scrambled, "broken PNG"});
    return cases;
}

TEST(PngDecoding, BrokenDataIsRefusedWithAReasonAndAnEmptyPicture) {
    for (const Broken& broken : brokenFiles()) {
        SCOPED_TRACE(broken.what);
        engine::RgbaImage image;
        // A leftover width shows whether a refusal resets the picture it was given.
        image.width = 3;
        std::string error;
        EXPECT_FALSE(engine::decodePng(broken.bytes.data(), broken.bytes.size(), image, &error));
        EXPECT_TRUE(image.empty());
        EXPECT_TRUE(image.pixels.empty());
        EXPECT_NE(error.find(broken.reasonHolds), std::string::npos) << error;
    }
}

// Cuts at each length from zero up to the start of IEND, so a cut inside the signature, a chunk's
// head, its data or its CRC is covered.
TEST(PngDecoding, EveryCutOfAGoodFileIsRefusedAndTheWholeOneRead) {
    const std::vector<uint8_t> good = aGoodPng();
    const size_t iend = chunkAt(good, "IEND");
    engine::RgbaImage image;
    // Past the last pixel's data the picture is whole; the end marker is not needed.
    for (size_t length = 0; length < iend; ++length)
        EXPECT_FALSE(engine::decodePng(good.data(), length, image)) << length << " bytes";
    EXPECT_TRUE(engine::decodePng(good.data(), good.size(), image));
}

class PngFiles : public EngineTest {};

TEST_F(PngFiles, AMissingFileOrAFolderIsRefusedNamingIt) {
    engine::RgbaImage image;
    std::string error;
    const std::string missing = writableDir + "missing.png";
    EXPECT_FALSE(engine::readPngFile(missing, image, &error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    EXPECT_FALSE(engine::readPngFile(writableDir, image, &error));
    EXPECT_NE(error.find(writableDir), std::string::npos) << error;
}

TEST_F(PngFiles, ABrokenFileIsRefusedNamingItAndWhy) {
    const std::vector<uint8_t> good = aGoodPng();
    const std::string path = writableDir + "cut.png";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(good.data(), 1, good.size() / 2, f);
    // Closing flushes the buffered bytes, so it must come before the file is read back.
    std::fclose(f);
    engine::RgbaImage image;
    std::string error;
    EXPECT_FALSE(engine::readPngFile(path, image, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("ends early"), std::string::npos) << error;
}

}  // namespace
}  // namespace milkatos::test
