/*
 * Compares md5Hex with OpenSSL's MD5 on generated bytes of many lengths, then with fixed digests
 * of known texts. Both helpers return lowercase hex, so their results compare as plain strings.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/persistence/md5_digest.h"

namespace {

std::string ours(const std::vector<unsigned char>& bytes) {
    std::string hex;
    EXPECT_TRUE(md5Hex(bytes.data(), bytes.size(), hex));
    return hex;
}

std::string openssl(const std::vector<unsigned char>& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // EVP_Digest returns 1 on success and sets length to the digest's size, 16 bytes for MD5.
    EXPECT_EQ(EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr), 1);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first: 0xd4 becomes "d4".
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 0xF];
    }
    return hex;
}

std::vector<unsigned char> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Every length around the block edges (the padding takes a second block from 56 bytes of rest),
// over every byte value, and a save file's size.
TEST(TheStoresDigest, IsOpensslsMd5AtEveryLengthAroundTheBlockEdges) {
    std::vector<unsigned char> bytes;
    uint32_t x = 12345;
    for (size_t length = 0; length <= 300; ++length) {
        // Comparing before appending makes the first case the empty input, where data() may be
        // null. The assertion stops at the first length that differs.
        ASSERT_EQ(ours(bytes), openssl(bytes)) << length << " bytes";
        x = x * 1103515245u + 12345u;
        // Bits 16 to 23 are taken because the low bits of such a generator repeat after short
        // periods. The unsigned product wraps by definition, so the sequence is the same on every
        // run.
        bytes.push_back(static_cast<unsigned char>(x >> 16));
    }
    bytes.resize(40000);
    // i * 7 alone would repeat every 256 bytes; adding i / 251 shifts the pattern, so the 64-byte
    // blocks do not simply recur. At i = 251 the sum is 1758, stored as 222.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + i / 251);
    EXPECT_EQ(ours(bytes), openssl(bytes));
}

TEST(TheStoresDigest, GivesTheRfcSuitesDigests) {
    const std::pair<std::string, const char*> suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : suite) EXPECT_EQ(ours(bytesOf(text)), digest) << text;
}

}  // namespace
