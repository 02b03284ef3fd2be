#pragma once

#include <string>

#include "engine/render/text/coverage_image.h"
#include "engine/render/text/font_locator.h"

namespace milkatos::test {

// Labels as SDL_ttf drew them before the engine had its own text: each line by
// TTF_RenderUTF8_Blended in white, centred on a transparent canvas as wide as the widest line
// and one max(line skip, height) row per line, blended on in line order. The coverage is the
// alpha; `white` says whether every pixel's colour was white. Empty when SDL_ttf cannot open
// the face or the text has no width.
struct SdlTtfText {
    int measuredWidth = 0;
    int measuredHeight = 0;
    engine::text::CoverageImage coverage;
    bool white = true;
};

SdlTtfText drawnBySdlTtf(const engine::text::FontFace& face, int pixelSize,
                         const std::string& text);

}  // namespace milkatos::test
