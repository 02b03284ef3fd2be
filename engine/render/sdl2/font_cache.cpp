/*
 * Opens SDL_ttf fonts on demand and hands the same pointer back for equal requests. get() has the
 * resolver turn a name into a file and face, searches the open fonts, and opens a new one when
 * that misses. The cache owns the pointers, so callers must not close them or use them after it is
 * gone.
 */
#include "engine/render/sdl2/font_cache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

FontCache::FontCache() {
    started_ = TTF_Init() == 0;
    if (!started_) logWarning("SDL_ttf cannot start (%s); labels stay empty", TTF_GetError());
}

// Fonts are closed first because SDL_ttf must still be running when TTF_CloseFont is called.
FontCache::~FontCache() {
    for (Entry& entry : fonts_) TTF_CloseFont(entry.font);
    if (started_) TTF_Quit();
}

TTF_Font* FontCache::get(const std::string& fontName, int pixelSize) {
    if (!started_) return nullptr;
    pixelSize = std::max(1, pixelSize);
    const FontFace face = resolver_.resolve(fontName);
    if (face.path.empty()) return nullptr;
    for (const Entry& entry : fonts_) {
        if (entry.path == face.path && entry.index == face.index && entry.pixelSize == pixelSize &&
            entry.bold == face.syntheticBold)
            return entry.font;
    }
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
    if (!font) {
        if (std::find(failed_.begin(), failed_.end(), face.path) == failed_.end()) {
            failed_.push_back(face.path);
            logWarning("cannot open font \"%s\" (%s); labels stay empty", face.path.c_str(),
                       TTF_GetError());
        }
        return nullptr;
    }
    if (face.syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts_.push_back({face.path, face.index, pixelSize, face.syntheticBold, font});
    return font;
}

}  // namespace engine
