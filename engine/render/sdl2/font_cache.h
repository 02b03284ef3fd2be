#pragma once

#include <string>
#include <vector>

#include "engine/render/sdl2/font_resolver.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Opened SDL_ttf fonts, one per (file, face, pixel size, bold). Starts SDL_ttf for as long as it
// lives. Fonts stay open until the cache goes.
class FontCache {
  public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font for `fontName` at `pixelSize` pixels per em; null (after one warning naming the
    // file) when no font can be opened.
    TTF_Font* get(const std::string& fontName, int pixelSize);

  private:
    struct Entry {
        std::string path;
        int index;
        int pixelSize;
        bool bold;
        TTF_Font* font;
    };

    FontResolver resolver_;
    std::vector<Entry> fonts_;
    std::vector<std::string> failed_;
    bool started_ = false;
};

}  // namespace engine
