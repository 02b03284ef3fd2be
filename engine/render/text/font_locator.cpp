/*
 * Answers every name with the same file and face, leaving only the bold flag to depend on the
 * name.
 */
#include "engine/render/text/font_locator.h"

#include <cctype>
#include <utility>

namespace engine::text {

FontLocator::~FontLocator() = default;

FontFileLocator::FontFileLocator(std::string path, int faceIndex)
    : path_(std::move(path)), faceIndex_(faceIndex) {}

FontFace FontFileLocator::locate(const std::string& fontName) {
    return FontFace{path_, faceIndex_, fontNameAsksForBold(fontName)};
}

bool fontNameAsksForBold(const std::string& fontName) {
    std::string lower;
    // Unsigned, because std::tolower is undefined for negative values other than EOF.
    for (unsigned char c : fontName) {
        if (c != ' ' && c != '-' && c != '_') lower += static_cast<char>(std::tolower(c));
    }
    return lower.find("bold") != std::string::npos;
}

}  // namespace engine::text
