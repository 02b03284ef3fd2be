/*
 * Packs bytes into 24-bit groups, highest bits first: three bytes become four characters, and
 * decoding reverses this.
 */
#include "game/util/base64.h"

#include <cstdint>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextetOf(unsigned char ch) {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A';
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
    if (ch >= '0' && ch <= '9') return ch - '0' + 52;
    if (ch == '+') return 62;
    if (ch == '/') return 63;
    return -1;
}

}  // namespace

std::string base64_encode(const unsigned char* bytes, size_t length) {
    std::string out;
    out.reserve((length + 2) / 3 * 4);
    for (size_t i = 0; i < length; i += 3) {
        const size_t n = length - i < 3 ? length - i : 3;
        uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
        if (n > 1) group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) group |= bytes[i + 2];
        for (size_t k = 0; k < 4; ++k) {
            // n bytes need n + 1 characters and '=' fills the rest, so one byte gives two
            // characters and two signs.
            out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3f] : '=';
        }
    }
    return out;
}

std::string base64_decode(const std::string& text) {
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    for (unsigned char ch : text) {
        const int sextet = sextetOf(ch);
        if (sextet < 0) break;
        bits = (bits << 6) | static_cast<uint32_t>(sextet);
        if (++count == 4) {
            out += static_cast<char>((bits >> 16) & 0xff);
            out += static_cast<char>((bits >> 8) & 0xff);
            out += static_cast<char>(bits & 0xff);
            bits = 0;
            count = 0;
        }
    }
    // The first byte is the top eight of the 6 * count bits held: two sextets are 12 bits, shifted
    // by 4; three are 18, shifted by 10. A lone sextet is too short for a byte and is dropped.
    if (count >= 2) out += static_cast<char>((bits >> (6 * count - 8)) & 0xff);
    if (count == 3) out += static_cast<char>((bits >> 2) & 0xff);
    return out;
}
