#pragma once

#include <string_view>
#include <vector>

#include "engine/render/image/rgba_image.h"
#include "engine/render/text/coverage_image.h"
#include "engine/render/text/font.h"

namespace engine::text {

// Multi-line text ("\n" breaks lines): every line takes one row of Font::rowHeight pixels, the
// text is as wide as its widest line, and each line's box is placed at the top of its row,
// centred (rounded to the left) or at the left edge. A line whose box is taller than a row (a
// descender below the face's descent) reaches into the next one, under the next line's pixels;
// below the last row the picture grows to hold it, so the rows stay where they are.

enum class TextAlignment { Centre, Left };

struct TextSize {
    int width = 0;
    int height = 0;
};

// "a\nb" → {"a", "b"}; a trailing "\n" ends with an empty line; "" is one empty line.
std::vector<std::string_view> splitLines(std::string_view text);

// The size of `text` in pixels.
TextSize measureText(Font& font, std::string_view text);

// `text` drawn on a transparent canvas of measureText's width and at least its height: taller by
// what the last line's glyphs reach below its row. Empty when the text has no width.
CoverageImage rasterizeText(Font& font, std::string_view text,
                            TextAlignment alignment = TextAlignment::Centre);

// White pixels whose alpha is the coverage: the picture a label draws and tints.
RgbaImage whiteRgba(const CoverageImage& coverage);

}  // namespace engine::text
