#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// A font file and the face in it. An empty path means no font exists on the machine.
struct FontFace {
    std::string path;
    int index = 0;
    // The name asked for bold but the face has none: the rasteriser emboldens it.
    bool syntheticBold = false;
};

// Font names to files through fontconfig. Whatever the name (the game asks for PostScript
// names such as "Arial-BoldMT"), the face can draw Japanese: a match without Japanese glyphs
// gives way to IPAex Gothic, then to any Japanese face, then to any face at all. "Bold"
// anywhere in the name asks for bold. A name that is an existing font file is used as it is.
class FontResolver {
  public:
    static constexpr const char* kDefaultFamily = "IPAexGothic";

    FontResolver() = default;
    // Lets fontconfig free its configuration when this was the one that loaded it.
    ~FontResolver();
    FontResolver(const FontResolver&) = delete;
    FontResolver& operator=(const FontResolver&) = delete;

    FontFace resolve(const std::string& name);

  private:
    FontFace lookUp(const std::string& name);

    std::vector<std::pair<std::string, FontFace>> cache_;
    bool warnedNoJapanese_ = false;
    bool startedFontconfig_ = false;
};

}  // namespace engine
