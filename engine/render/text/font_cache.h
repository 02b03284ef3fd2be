#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/text/font.h"
#include "engine/render/text/font_locator.h"

namespace engine::text {

// Opened fonts, one per (file, face, pixel size, bold), found by name through the locator.
// Fonts stay open until the cache goes.
class FontCache {
  public:
    explicit FontCache(std::unique_ptr<FontLocator> locator);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font for `fontName` at `pixelSize` pixels per em (below 1 counts as 1), owned by the
    // cache; null (after one warning naming the file) when no font can be opened.
    Font* get(const std::string& fontName, int pixelSize);

  private:
    struct Entry {
        FontFace face;
        int pixelSize;
        std::unique_ptr<Font> font;
    };
    struct Located {
        std::string name;
        FontFace face;
    };

    const FontFace& locate(const std::string& fontName);

    std::unique_ptr<FontLocator> locator_;
    std::vector<Located> located_;
    std::vector<std::string> failed_;
    // Declared last so that every font closes before FreeType stops.
    FontLibrary library_;
    std::vector<Entry> fonts_;
};

}  // namespace engine::text
