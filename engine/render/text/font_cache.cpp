/*
 * Maps a font name to an opened Font in two cached steps: locate turns the name into a file and
 * face, and get finds or opens the Font for that face and size. Names that lead to the same face,
 * size and bold flag share one Font.
 */
#include "engine/render/text/font_cache.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"

namespace engine::text {

FontCache::FontCache(std::unique_ptr<FontLocator> locator) : locator_(std::move(locator)) {
    if (!library_.ready()) logWarning("FreeType cannot start; labels stay empty");
}

FontCache::~FontCache() = default;

const FontFace& FontCache::locate(const std::string& fontName) {
    for (const Located& known : located_) {
        if (known.name == fontName) return known.face;
    }
    FontFace face = locator_ ? locator_->locate(fontName) : FontFace{};
    // Empty results are remembered too, so the locator is asked once per name. The returned
    // reference lasts only until located_ next grows.
    located_.push_back({fontName, std::move(face)});
    return located_.back().face;
}

Font* FontCache::get(const std::string& fontName, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    const FontFace face = locate(fontName);
    if (face.path.empty() || !library_.ready()) return nullptr;
    for (const Entry& entry : fonts_) {
        if (entry.face.path == face.path && entry.face.index == face.index &&
            entry.pixelSize == pixelSize && entry.face.syntheticBold == face.syntheticBold)
            return entry.font.get();
    }
    std::string error;
    std::unique_ptr<Font> font = Font::open(library_, face, pixelSize, &error);
    if (!font) {
        // Opening is retried on each call, but a path is logged only once, whatever the size.
        if (std::find(failed_.begin(), failed_.end(), face.path) == failed_.end()) {
            failed_.push_back(face.path);
            logWarning("%s; labels stay empty", error.c_str());
        }
        return nullptr;
    }
    fonts_.push_back({face, pixelSize, std::move(font)});
    return fonts_.back().font.get();
}

}  // namespace engine::text
