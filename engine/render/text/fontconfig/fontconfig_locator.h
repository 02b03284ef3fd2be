#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/text/font_locator.h"

namespace engine::text {

// Font names to files through fontconfig, on the desktop. Whatever the name (the game asks for
// PostScript names such as "Arial-BoldMT"), the face can draw Japanese: a match without
// Japanese glyphs gives way to IPAex Gothic, then to any Japanese face, then to any face at
// all. "Bold" anywhere in the name asks for bold. A name that is an existing font file is used
// as it is.
class FontconfigLocator : public FontLocator {
  public:
    static constexpr const char* kDefaultFamily = "IPAexGothic";

    FontconfigLocator() = default;
    // Lets fontconfig free its configuration when this was the one that loaded it.
    ~FontconfigLocator() override;
    FontconfigLocator(const FontconfigLocator&) = delete;
    FontconfigLocator& operator=(const FontconfigLocator&) = delete;

    FontFace locate(const std::string& fontName) override;

  private:
    FontFace lookUp(const std::string& name);

    std::vector<std::pair<std::string, FontFace>> cache_;
    bool warnedNoJapanese_ = false;
    bool startedFontconfig_ = false;
};

}  // namespace engine::text
