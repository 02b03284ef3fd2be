#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/text/coverage_image.h"
#include "engine/render/text/font_locator.h"

struct FT_LibraryRec_;

namespace engine::text {

// FreeType, started for as long as this lives. Every Font opened with it must go first.
class FontLibrary {
  public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when FreeType could not start; no font opens then.
    bool ready() const { return library_ != nullptr; }
    FT_LibraryRec_* handle() const { return library_; }

  private:
    FT_LibraryRec_* library_ = nullptr;
};

// One line of text shaped by HarfBuzz: where each glyph goes and the box that holds them all,
// in whole pixels. Glyph positions are FreeType 26.6 fixed point, from the box's left edge
// (less `originX`) and top edge (less `originY`).
struct ShapedLine {
    struct Glyph {
        uint32_t index;
        int x;  // pen position of the glyph, 26.6
        int y;  // baseline, 26.6
    };
    std::vector<Glyph> glyphs;
    int width = 0;
    int height = 0;
    // Pixels between the box's edge and the pen's start, where a glyph reaches before it.
    int originX = 0;
    int originY = 0;
};

// A scalable font face at one pixel size (pixels per em), hinted as FreeType does by default and
// shaped by HarfBuzz (kerning, ligatures, Japanese punctuation) left to right. The box of a
// line spans from the pen's start to its end and from the top of the ascent to the bottom of
// the descent, grown to hold every glyph's pixels; an emboldened face smears each glyph
// rightwards by a tenth of the size without moving the pen. Glyph pictures are cached.
class Font {
  public:
    // Null (with the reason in `error`) when the file is missing, not a font, has no such face
    // or is not scalable. `pixelSize` below 1 counts as 1.
    static std::unique_ptr<Font> open(FontLibrary& library, const FontFace& face, int pixelSize,
                                      std::string* error = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int pixelSize() const { return pixelSize_; }
    bool emboldened() const { return emboldened_; }
    // Pixels from the top of a line's box to its baseline.
    int ascent() const { return ascent_; }
    // Pixels from the top of the ascent to the bottom of the descent.
    int height() const { return height_; }
    // The face's own distance between baselines, in pixels.
    int lineSkip() const { return lineSkip_; }
    // What one line of a multi-line text takes: the larger of height and line skip.
    int rowHeight() const { return lineSkip_ > height_ ? lineSkip_ : height_; }

    // `line` (UTF-8, no line break; bytes that are not UTF-8 show as the replacement glyph)
    // shaped; an empty box when a glyph cannot be loaded.
    ShapedLine shape(std::string_view line);
    // The line's coverage in its box (width × height); empty when the box is, or when a glyph
    // cannot be drawn. Overlapping glyphs combine as their coverage bytes or-ed together.
    CoverageImage render(const ShapedLine& line);

  private:
    struct Glyph;
    struct Faces;

    Font(std::unique_ptr<Faces> faces, int pixelSize, bool emboldened);
    const Glyph* glyph(uint32_t index);

    std::unique_ptr<Faces> faces_;
    int pixelSize_;
    bool emboldened_;
    int ascent_ = 0;
    int height_ = 0;
    int lineSkip_ = 0;
    int overhang_ = 0;
    std::unordered_map<uint32_t, std::unique_ptr<Glyph>> glyphs_;
};

}  // namespace engine::text
