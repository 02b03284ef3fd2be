/*
 * Builds the web addresses behind the share buttons, with the player's text percent-encoded into
 * the query so that characters such as & or # cannot end it early.
 */
#include "hosts/desktop/window/share_address.h"

namespace desktop {

std::string percentEncoded(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Unsigned, so that bytes above 127 shift to an index of 8 to 15 instead of a negative
        // one.
        const unsigned char b = static_cast<unsigned char>(c);
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                           (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' || b == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            // High half first: a space, 0x20, becomes %20.
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

std::optional<std::string> shareAddress(const std::string& method, const std::string& text) {
    const std::string encoded = percentEncoded(text);
    if (method == "openTwitterPost") return "https://twitter.com/intent/tweet?text=" + encoded;
    if (method == "openLINEPost") return "https://line.me/R/share?text=" + encoded;
    // The Facebook page takes a link, not a text; the share texts end with the store links.
    if (method == "openFacebookPost") {
        const size_t link = text.find("https://");
        if (link == std::string::npos) return std::nullopt;
        // The link runs to the next space or line break: from 4 with a space at 20 it is 16 bytes
        // long. Without either, npos as the count takes the rest of the text.
        const size_t stop = text.find_first_of(" \n", link);
        return "https://www.facebook.com/sharer/sharer.php?u=" +
               percentEncoded(text.substr(link, stop == std::string::npos ? stop : stop - link));
    }
    return std::nullopt;
}

}  // namespace desktop
