#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine::text {

// A font file and the face in it. An empty path means no font exists on the machine.
struct FontFace {
    std::string path;
    int index = 0;
    // The name asked for bold: a face that is not bold itself is emboldened when drawn.
    bool syntheticBold = false;
};

// Turns the font names the game asks for (PostScript names such as "Arial-BoldMT") into font
// files. The desktop asks fontconfig (engine/render/text/fontconfig); the phone and the browser
// hand the engine one font file.
class FontLocator {
  public:
    virtual ~FontLocator();
    virtual FontFace locate(const std::string& fontName) = 0;
};

// Makes the locator of the machine a program runs on, for a part that is built for several
// (the headless runner: fontconfig's on the desktop, one given file in the browser).
using FontLocatorMaker = std::function<std::unique_ptr<FontLocator>()>;

// One font file for every name; "Bold" anywhere in the name still asks for bold.
class FontFileLocator : public FontLocator {
  public:
    explicit FontFileLocator(std::string path, int faceIndex = 0);
    FontFace locate(const std::string& fontName) override;

  private:
    std::string path_;
    int faceIndex_;
};

// "Bold" anywhere in the name, whatever its case and with spaces, hyphens and underscores
// ignored ("Arial-BoldMT", "bo_ld").
bool fontNameAsksForBold(const std::string& fontName);

}  // namespace engine::text
