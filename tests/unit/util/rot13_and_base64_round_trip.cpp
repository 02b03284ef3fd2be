/*
 * Runs text through ROT13 and Base64 and back, with fixed samples for each direction. The two
 * small wrappers adapt the pointer-and-length functions to strings, so zero bytes pass through
 * like any others.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/util/base64.h"
#include "game/util/rot13.h"

namespace {
// The text is taken by value because the encryption overwrites its buffer.
std::string rot13(std::string text) {
    rot13_encryption(text.data(), text.size());
    return text;
}
std::string encode(const std::string& text) {
    return base64_encode(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}
}  // namespace

TEST(Rot13, MovesLettersThirteenPlacesAndLeavesOtherBytes) {
    EXPECT_EQ(rot13("Hello, World! 123 azAZmnMN"), "Uryyb, Jbeyq! 123 nmNMzaZA");
    // The length is given because the first byte is zero. The last four bytes are direct
    // neighbours of the letter ranges.
    std::string bytes("\x00\xff[`{@", 6);
    EXPECT_EQ(rot13(bytes), bytes);
    std::string twice = "The Quick Brown Fox";
    rot13_encryption(twice.data(), twice.size());
    rot13_decryption(twice.data(), twice.size());
    EXPECT_EQ(twice, "The Quick Brown Fox");
}

TEST(Base64, EncodesTheRfcVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, coded] : vectors) {
        EXPECT_EQ(encode(plain), coded) << plain;
        EXPECT_EQ(base64_decode(coded), plain) << coded;
    }
}

TEST(Base64, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(base64_decode(encode(all)), all);
    // These bits split into 62, 63 and 60, which reaches both signs of the alphabet.
    EXPECT_EQ(encode("\xfb\xff"), "+/8=");
}

TEST(Base64, DecodingStopsAtPaddingOrAForeignCharacter) {
    EXPECT_EQ(base64_decode("Zm9v=Zm9v"), "foo");
    EXPECT_EQ(base64_decode("Zm9v Zm9v"), "foo");
    // Two characters before the stop hold 12 bits, enough for one more byte, the "b".
    EXPECT_EQ(base64_decode("Zm9vYm!FyZm9v"), "foob");
    EXPECT_EQ(base64_decode("Z"), "");
}
