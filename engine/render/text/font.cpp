/*
 * Turns a line of UTF-8 into glyph positions with HarfBuzz, then into 8-bit coverage with
 * FreeType. Font::open prepares the sized face and its metrics, shape places the glyphs and
 * measures their box, and render paints that box from what shape returned. Both go through
 * glyph(), which loads a glyph on first use and keeps its box and picture; the indices belong to
 * one face, so a line must be rendered by the font that shaped it. Pen positions stay in 26.6
 * fixed point, 64 units to a pixel, until floor26 brings them to whole pixels.
 */
#include "engine/render/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>

namespace engine::text {
namespace {

// FreeType's default hinting, for the advances HarfBuzz reads as for the glyphs drawn.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;
constexpr int kFullCoverage = 255;

// Masking with -64 rounds down before the exact division, where plain division would round towards
// zero: -1 becomes -64 and so pixel -1, while 65 gives 1.
int floor26(long value) {
    return static_cast<int>((value & -64) / 64);
}
// Adding 63 carries any fraction into the next pixel and leaves whole values alone: 64 gives 1, 65
// gives 2, -1 gives 0.
int ceil26(long value) {
    return floor26(value + 63);
}

std::unique_ptr<Font> refuse(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return nullptr;
}

// A Unicode map: full UCS-4 first, then the Basic Multilingual Plane ones.
void chooseUnicodeMap(FT_Face face) {
    // The first match in the face's own order is taken, and the search ends there even when
    // FreeType refuses to set it.
    auto pick = [&](auto wanted) {
        for (int i = 0; i < face->num_charmaps; ++i) {
            if (wanted(face->charmaps[i])) return FT_Set_Charmap(face, face->charmaps[i]) == 0;
        }
        return false;
    };
    if (pick([](FT_CharMap m) { return m->platform_id == 3 && m->encoding_id == 10; })) return;
    // With no match here either, the face keeps the map FreeType selected on opening it, if any.
    pick([](FT_CharMap m) {
        return (m->platform_id == 3 && (m->encoding_id == 1 || m->encoding_id == 0)) ||
               (m->platform_id == 2 && m->encoding_id == 1) || m->platform_id == 0;
    });
}

// One row of a FreeType bitmap as 8-bit coverage.
void copyRow(const FT_Bitmap& bitmap, const uint8_t* from, uint8_t* to) {
    const unsigned width = bitmap.width;
    switch (bitmap.pixel_mode) {
        case FT_PIXEL_MODE_MONO:
            // Pixels are packed from the high bit down: pixel 9 is bit 6 of the second byte.
            for (unsigned x = 0; x < width; ++x)
                to[x] = (from[x / 8] >> (7 - x % 8)) & 1 ? kFullCoverage : 0;
            break;
        case FT_PIXEL_MODE_GRAY2:
            for (unsigned x = 0; x < width; ++x) {
                const int level = (from[x / 4] >> (6 - 2 * (x % 4))) & 3;
                // Levels 1, 2 and 3 become 84, 169 and 255. Zero is kept apart because the formula
                // would give -1, which wraps to full coverage.
                to[x] = level ? static_cast<uint8_t>(256 * level / 3 - 1) : 0;
            }
            break;
        case FT_PIXEL_MODE_GRAY4:
            for (unsigned x = 0; x < width; ++x) {
                const int level = (from[x / 2] >> (4 - 4 * (x % 2))) & 15;
                to[x] = level ? static_cast<uint8_t>(256 * level / 15 - 1) : 0;
            }
            break;
        case FT_PIXEL_MODE_GRAY:
            std::copy(from, from + width, to);
            break;
        // The row keeps the zeros glyph() filled it with, so the glyph shows blank.
        default:
            break;
    }
}

}  // namespace

FontLibrary::FontLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) library_ = library;
}

FontLibrary::~FontLibrary() {
    if (library_) FT_Done_FreeType(library_);
}

struct Font::Faces {
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    // The shaper uses the face without owning it, so it has to go first.
    ~Faces() {
        if (shaper) hb_font_destroy(shaper);
        if (face) FT_Done_Face(face);
    }
};

// The box is where the glyph's pixels lie before emboldening widens the picture; the picture is
// `width` × `rows` coverage bytes whose top-left pixel is `left` right of the pen and `top`
// above the baseline.
struct Font::Glyph {
    int boxLeft = 0;
    int boxTop = 0;
    int boxWidth = 0;
    int boxRows = 0;
    bool drawn = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<uint8_t> coverage;
};

std::unique_ptr<Font> Font::open(FontLibrary& library, const FontFace& face, int pixelSize,
                                 std::string* error) {
    pixelSize = std::max(1, pixelSize);
    const std::string named = "font \"" + face.path + "\"";
    if (!library.ready()) return refuse(error, "FreeType cannot start");
    auto faces = std::make_unique<Faces>();
    if (FT_New_Face(library.handle(), face.path.c_str(), face.index, &faces->face) != 0) {
        // Keeps ~Faces from closing a face that never opened.
        faces->face = nullptr;
        return refuse(error, "cannot open " + named + " face " + std::to_string(face.index));
    }
    FT_Face ft = faces->face;
    if (!FT_IS_SCALABLE(ft)) return refuse(error, named + " is not scalable");
    chooseUnicodeMap(ft);
    if (FT_Set_Char_Size(ft, 0, static_cast<FT_F26Dot6>(pixelSize) * 64, 0, 0) != 0)
        return refuse(error, "cannot size " + named);
    // HarfBuzz takes its scale from the face's current size, so this must come after
    // FT_Set_Char_Size.
    faces->shaper = hb_ft_font_create(ft, nullptr);
    if (!faces->shaper) return refuse(error, "HarfBuzz cannot shape with " + named);
    hb_ft_font_set_load_flags(faces->shaper, kLoadFlags);

    const bool emboldened = face.syntheticBold && !(ft->style_flags & FT_STYLE_FLAG_BOLD);
    std::unique_ptr<Font> font(new Font(std::move(faces), pixelSize, emboldened));
    // Font units times this 16.16 scale give 26.6 pixels. The height is rounded once, on the sum:
    // 10.5 above and 2.25 below the baseline make 13, not 11 + 3.
    const FT_Fixed scale = ft->size->metrics.y_scale;
    font->ascent_ = ceil26(FT_MulFix(ft->ascender, scale));
    font->height_ = ceil26(FT_MulFix(ft->ascender - ft->descender, scale));
    font->lineSkip_ = ceil26(FT_MulFix(ft->height, scale));
    // Whole pixels only: 24 pixels per em smear by 2, and sizes below 10 not at all.
    font->overhang_ = emboldened ? ft->size->metrics.y_ppem / 10 : 0;
    return font;
}

Font::Font(std::unique_ptr<Faces> faces, int pixelSize, bool emboldened)
    : faces_(std::move(faces)), pixelSize_(pixelSize), emboldened_(emboldened) {}

Font::~Font() = default;

// A glyph that fails to load gives null and is not cached, so the next call tries again. One that
// loads but cannot be rendered is cached with `drawn` false: shape can still measure it, while
// render gives up. Returned pointers survive growth of the map because it holds each Glyph through
// a unique_ptr.
const Font::Glyph* Font::glyph(uint32_t index) {
    if (auto found = glyphs_.find(index); found != glyphs_.end()) return found->second.get();
    FT_Face ft = faces_->face;
    if (FT_Load_Glyph(ft, index, kLoadFlags) != 0) return nullptr;
    FT_GlyphSlot slot = ft->glyph;
    auto made = std::make_unique<Glyph>();
    Glyph& g = *made;
    // Read before FT_Render_Glyph, which overwrites these slot fields.
    g.boxLeft = slot->bitmap_left;
    g.boxTop = slot->bitmap_top;
    g.boxWidth = static_cast<int>(slot->bitmap.width);
    g.boxRows = static_cast<int>(slot->bitmap.rows);
    if (g.boxLeft == 0 && g.boxTop == 0 && g.boxWidth == 0 && g.boxRows == 0) {
        // Not every glyph format presets its bitmap's place; the outline's metrics give it.
        const FT_Glyph_Metrics& m = slot->metrics;
        // Both edges round outwards: a bearing of -10 and a width of 100 units span -10 to 90, so
        // pixels -1 to 2, three wide.
        const int minX = floor26(m.horiBearingX), maxX = ceil26(m.horiBearingX + m.width);
        const int maxY = floor26(m.horiBearingY), minY = maxY - ceil26(m.height);
        g.boxLeft = minX;
        g.boxTop = maxY;
        g.boxWidth = maxX - minX;
        g.boxRows = maxY - minY;
    }
    g.boxWidth += overhang_;

    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_Bitmap& bitmap = slot->bitmap;
        g.drawn = true;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(bitmap.width);
        g.rows = g.width == 0 ? 0 : static_cast<int>(bitmap.rows);
        // Widened before the buffer is sized, so each copied row ends in overhang_ zero bytes for
        // the smear to run into.
        if (g.width > 0) g.width += overhang_;
        g.coverage.assign(static_cast<size_t>(g.width) * g.rows, 0);
        for (int y = 0; y < g.rows; ++y) {
            uint8_t* row = g.coverage.data() + static_cast<size_t>(y) * g.width;
            copyRow(bitmap, bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch, row);
            // Emboldening smears each row rightwards one pixel at a time, adding and clamping.
            for (int pass = 0; pass < overhang_; ++pass) {
                // Right to left, so row[x - 1] still holds the previous pass's value. Two passes
                // turn 100, 0, 0 into 100, 200, 100.
                for (int x = g.width - 1; x > 0; --x)
                    row[x] = static_cast<uint8_t>(std::min(kFullCoverage, row[x] + row[x - 1]));
            }
        }
    }
    return glyphs_.emplace(index, std::move(made)).first->second.get();
}

ShapedLine Font::shape(std::string_view line) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_UNKNOWN);
    hb_buffer_add_utf8(buffer, line.data(), static_cast<int>(line.size()), 0,
                       static_cast<int>(line.size()));
    hb_shape(faces_->shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);

    ShapedLine shaped;
    int penX = 0, penY = 0;
    // The box starts out holding the pen's start and the full line height, so an empty line has
    // width 0 but keeps its height.
    int minX = 0, maxX = 0, minY = 0, maxY = height_;
    bool loaded = true;
    for (unsigned i = 0; i < count && loaded; ++i) {
        // After hb_shape, `codepoint` holds a glyph index, no longer a character.
        const Glyph* g = glyph(infos[i].codepoint);
        if (!g) {
            loaded = false;
            break;
        }
        const int x = penX + positions[i].x_offset;
        // HarfBuzz offsets point up while the box's y runs down, hence the subtraction from the
        // baseline.
        const int y = penY + ascent_ * 64 - positions[i].y_offset;
        penX += positions[i].x_advance;
        penY += positions[i].y_advance;
        shaped.glyphs.push_back({infos[i].codepoint, x, y});
        const int left = floor26(x) + g->boxLeft, top = floor26(y) - g->boxTop;
        minX = std::min(minX, left);
        maxX = std::max(maxX, left + g->boxWidth);
        minY = std::min(minY, top);
        maxY = std::max(maxY, top + g->boxRows);
    }
    hb_buffer_destroy(buffer);
    if (!loaded) return {};
    // Counts the final advance too, so trailing spaces widen the box.
    maxX = std::max(maxX, floor26(penX));
    shaped.width = maxX - minX;
    shaped.height = maxY - minY;
    // A glyph reaching 2 pixels before the pen's start makes minX -2 and originX 2, which moves it
    // to column 0 in render.
    shaped.originX = -minX;
    shaped.originY = -minY;
    return shaped;
}

CoverageImage Font::render(const ShapedLine& line) {
    if (line.width <= 0 || line.height <= 0) return {};
    CoverageImage out(line.width, line.height);
    for (const ShapedLine::Glyph& placed : line.glyphs) {
        const Glyph* g = glyph(placed.index);
        if (!g || !g->drawn) return {};
        // Drops the pen's fraction just as shape did, so picture and box agree.
        const int left = line.originX + floor26(placed.x) + g->left;
        const int top = line.originY + floor26(placed.y) - g->top;
        // The rendered picture can differ from the box measured before rendering, so it is clipped
        // to the output.
        const int x0 = std::max(0, left), x1 = std::min(out.width, left + g->width);
        const int y0 = std::max(0, top), y1 = std::min(out.height, top + g->rows);
        for (int y = y0; y < y1; ++y) {
            const uint8_t* from = g->coverage.data() + static_cast<size_t>(y - top) * g->width;
            uint8_t* to = out.row(y);
            for (int x = x0; x < x1; ++x) to[x] |= from[x - left];
        }
    }
    return out;
}

}  // namespace engine::text
