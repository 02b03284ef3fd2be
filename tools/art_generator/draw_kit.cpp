/*
 * Supplies the painters with colours, path shapes, fills and text on a cairo context. The shape
 * functions add to the current path without painting it, and shade or flat then paints and clears
 * it, so a shape call comes first and a fill second. Text uses one font face, loaded at the first
 * centredText and kept in a static Face until releaseFace.
 */
#include "draw_kit.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/render/text/fontconfig/fontconfig_locator.h"

namespace art {

std::string lower(const std::string& s) {
    std::string out = s;
    // Works byte by byte. The cast to unsigned char is needed because tolower is undefined for
    // negative values, which the bytes of Japanese text can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
namespace {

// The game's Japanese face, loaded once from the file fontconfig names for it.
struct Face {
    // The three depend on each other in this order, cairoFace on face and face on library, so they
    // are released in reverse.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
};

Face& theFace() {
    static Face f;
    return f;
}

// Loads the face at the first call and returns the kept one afterwards. A null result means no
// font file was found or FreeType could not open it, and since a failure is not remembered, the
// next call tries again.
cairo_font_face_t* japaneseFace() {
    Face& f = theFace();
    if (f.cairoFace) return f.cairoFace;
    engine::text::FontFace file;
    {
        // The inner block ends the locator's life as soon as the path and index are copied out.
        engine::text::FontconfigLocator fonts;
        file = fonts.locate(engine::text::FontconfigLocator::kDefaultFamily);
    }
    if (file.path.empty() || FT_Init_FreeType(&f.library) != 0) return nullptr;
    if (FT_New_Face(f.library, file.path.c_str(), file.index, &f.face) != 0) {
        // The library is closed and cleared, so a later attempt starts afresh and releaseFace does
        // not close it twice.
        FT_Done_FreeType(f.library);
        f.library = nullptr;
        return nullptr;
    }
    f.cairoFace = cairo_ft_font_face_create_for_ft_face(f.face, 0);
    cairo_ft_font_face_set_synthesize(f.cairoFace, CAIRO_FT_SYNTHESIZE_BOLD);
    return f.cairoFace;
}

}  // namespace

// Cairo does not own the FT_Face, so its font face goes first, then cairo's caches, which may
// still refer to it, then the FreeType face and library. Other cairo objects must be gone before
// this call, because it resets cairo's static data. Clearing the struct makes a second call
// harmless and lets the face be loaded again.
void releaseFace() {
    Face& f = theFace();
    if (f.cairoFace) cairo_font_face_destroy(f.cairoFace);
    cairo_debug_reset_static_data();
    if (f.face) FT_Done_Face(f.face);
    if (f.library) FT_Done_FreeType(f.library);
    f = Face{};
}

Rgb rgb(uint32_t hex) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

// Moves from a at t = 0 to b at t = 1. t is not clamped, so values outside that range can leave 0
// to 1.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

uint32_t hashOf(const std::string& label) {
    uint32_t h = 2166136261u;
    // The unsigned product wraps at 32 bits by design, and the result depends on the order of the
    // bytes. Unlike std::hash, it gives the same value with any standard library.
    for (unsigned char c : label) h = (h ^ c) * 16777619u;
    return h;
}

Rgb colourOf(const std::string& label) {
    // A bright flat palette rather than any hue, so unknown things still look of a piece.
    static const uint32_t kPalette[] = {0xe8574f, 0xf39c32, 0xf4c542, 0x8bc34a, 0x3fb27f,
                                        0x35a7c9, 0x4a7fd6, 0x8e6bd1, 0xd866a8, 0xa9805b};
    // The index is the hash modulo the ten entries, so adding or removing a colour changes the
    // colour of most labels.
    return rgb(kPalette[hashOf(label) % (sizeof kPalette / sizeof kPalette[0])]);
}

void setColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side so the corners can't overlap: a 40 by 10 box
    // asked for 8 gets 5.
    radius = std::max(0.0, std::min({radius, w / 2, h / 2}));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would give a matrix that can't be inverted and put the whole context into an
    // error state.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path survives the restore, while the scale does not, so a later stroke has an even width
    // around the ellipse.
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    ellipse(cr, cx, cy, r, r);
}

void shade(cairo_t* cr, Rgb fill, double top, double bottom, double line) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    const Rgb hi = lighter(fill, 0.25), lo = darker(fill, 0.18);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    // The pure colour sits a little below the middle: from top 0 to bottom 20 it is reached at 11.
    cairo_pattern_add_color_stop_rgb(p, 0.55, fill.r, fill.g, fill.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    if (line > 0) {
        setColour(cr, darker(fill, 0.55));
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        // The fill kept the path for the outline, so without one it must be dropped here or it
        // would join the next shape.
        cairo_new_path(cr);
    }
}

void flat(cairo_t* cr, Rgb fill, double line, Rgb edge) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    if (line > 0) {
        setColour(cr, edge);
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}

void flat(cairo_t* cr, Rgb fill, double line) {
    flat(cr, fill, line, darker(fill, 0.55));
}

void verticalGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void gloss(cairo_t* cr, double x, double y, double w, double h) {
    // A 100 by 50 box gets a streak 42 by 8 at (14, 5) from its corner, with fully rounded ends.
    roundRect(cr, x + w * 0.14, y + h * 0.1, w * 0.42, h * 0.16, h * 0.08);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    ellipse(cr, cx, cy, rx, ry);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_fill(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, starting with a tip straight up when turn is 0. Five points
        // make ten corners, 36 degrees apart.
        const double a = turn - M_PI / 2 + i * M_PI / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                 double maxWidth, Rgb ink, double outline, Rgb edge) {
    cairo_save(cr);
    cairo_font_face_t* face = japaneseFace();
    // Without a font the text is left out silently, and the restore still has to match the save
    // above.
    if (!face) {
        cairo_restore(cr);
        return;
    }
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Shrinks text that is too wide in proportion: size 20 at width 150 with a limit of 100
    // becomes about 13.3. The extents are measured again because the centring below uses them. A
    // maxWidth of 0 sets no limit.
    if (maxWidth > 0 && e.width > maxWidth) {
        cairo_set_font_size(cr, size * maxWidth / e.width);
        cairo_text_extents(cr, text.c_str(), &e);
    }
    // Centres the inked box and not the baseline, which is why the bearings are subtracted.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    if (outline > 0) {
        setColour(cr, edge);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The outline is stroked before the fill, which covers its inner half, so about half of
        // the given width shows around the glyphs.
        cairo_stroke_preserve(cr);
    }
    setColour(cr, ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

void arrow(cairo_t* cr, double cx, double cy, double length, double width, double dx, double dy) {
    const double px = -dy, py = dx;  // across the arrow
    const double tipX = cx + dx * length / 2, tipY = cy + dy * length / 2;
    const double baseX = cx - dx * length / 2, baseY = cy - dy * length / 2;
    // The head takes the front half of the length. With length 20 and width 10 pointing right, the
    // tip is 10 right of the centre, the neck is at the centre, the head reaches 5 to each side
    // and the shaft 2.2.
    const double neckX = tipX - dx * length * 0.5, neckY = tipY - dy * length * 0.5;
    const double shaft = width * 0.22, head = width / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, tipX, tipY);
    cairo_line_to(cr, neckX + px * head, neckY + py * head);
    cairo_line_to(cr, neckX + px * shaft, neckY + py * shaft);
    cairo_line_to(cr, baseX + px * shaft, baseY + py * shaft);
    cairo_line_to(cr, baseX - px * shaft, baseY - py * shaft);
    cairo_line_to(cr, neckX - px * shaft, neckY - py * shaft);
    cairo_line_to(cr, neckX - px * head, neckY - py * head);
    cairo_close_path(cr);
}

}  // namespace art
