// The items of the item bar and their marks, the glowing letters, the knife and the sword.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "objects/object_kit.h"
#include "objects/objects.h"

namespace art {
namespace {

// Each item fills the square of side `s` centred on (cx, cy), outlined `line` thick.
struct Item {
    cairo_t* cr;
    // The pictures scale by `s` alone, so in a box that is not square they keep their proportions
    // and stay in the middle.
    double cx, cy, s, line;
};

// The neck and the two mirrored bulges are one closed path, shaded in one go. The stopper comes
// last because it reaches from 0.44 to 0.34 above the centre and has to cover the neck's top edge
// at 0.36.
void flask(const Item& it) {
    cairo_t* cr = it.cr;
    const double cx = it.cx, cy = it.cy, s = it.s;
    cairo_move_to(cr, cx - s * 0.1, cy - s * 0.36);
    cairo_line_to(cr, cx + s * 0.1, cy - s * 0.36);
    cairo_line_to(cr, cx + s * 0.1, cy - s * 0.1);
    cairo_curve_to(cr, cx + s * 0.42, cy, cx + s * 0.4, cy + s * 0.4, cx, cy + s * 0.4);
    cairo_curve_to(cr, cx - s * 0.4, cy + s * 0.4, cx - s * 0.42, cy, cx - s * 0.1, cy - s * 0.1);
    cairo_close_path(cr);
    shade(cr, rgb(0x8e6bd1), cy - s * 0.36, cy + s * 0.4, it.line);
    roundRect(cr, cx - s * 0.12, cy - s * 0.44, s * 0.24, s * 0.1, s * 0.03);
    flat(cr, kWood, it.line * 0.6);
}

// Painted from back to front: body, fuse, spark. The spark's centre is the fuse's end point, so
// the two must move together.
void bomb(const Item& it) {
    cairo_t* cr = it.cr;
    const double cx = it.cx, cy = it.cy, s = it.s;
    circle(cr, cx, cy + s * 0.06, s * 0.32);
    shade(cr, rgb(0x3a3f48), cy - s * 0.3, cy + s * 0.4, it.line);
    cairo_move_to(cr, cx + s * 0.16, cy - s * 0.2);
    cairo_curve_to(cr, cx + s * 0.26, cy - s * 0.4, cx + s * 0.36, cy - s * 0.3, cx + s * 0.38,
                   cy - s * 0.42);
    setColour(cr, kWood);
    cairo_set_line_width(cr, it.line * 1.5);
    cairo_stroke(cr);
    starPath(cr, cx + s * 0.38, cy - s * 0.42, s * 0.1, s * 0.04, 6);
    setColour(cr, rgb(0xf39c32));
    cairo_fill(cr);
}

void scissors(const Item& it) {
    cairo_t* cr = it.cr;
    const double cx = it.cx, cy = it.cy, s = it.s;
    // Each pass draws one half, with the blade on one side and its ring on the other, so the
    // halves cross at the centre.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + side * s * 0.14, cy - s * 0.38);
        setColour(cr, kMetal);
        cairo_set_line_width(cr, s * 0.08);
        // Cairo keeps the cap in its context and nothing here saves it, so later strokes have
        // round ends too until a caller restores the state.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        circle(cr, cx - side * s * 0.14, cy + s * 0.24, s * 0.11);
        setColour(cr, rgb(0xe8574f));
        cairo_set_line_width(cr, s * 0.06);
        cairo_stroke(cr);
        // The stroke of the ring cleared the path, so the shank starts a new one; it still uses
        // the ring's colour and width.
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx - side * s * 0.1, cy + s * 0.15);
        cairo_stroke(cr);
    }
}

void hammer(const Item& it) {
    cairo_t* cr = it.cr;
    const double s = it.s;
    // The hammer is laid out upright around the origin and tilted as a whole, about 34 degrees
    // anticlockwise. The shading ranges are therefore in the turned axes as well. The head follows
    // the handle to cover its upper end.
    cairo_save(cr);
    cairo_translate(cr, it.cx, it.cy);
    cairo_rotate(cr, -0.6);
    roundRect(cr, -s * 0.05, -s * 0.15, s * 0.1, s * 0.55, s * 0.04);
    shade(cr, kWood, -s * 0.15, s * 0.4, it.line);
    roundRect(cr, -s * 0.28, -s * 0.34, s * 0.56, s * 0.2, s * 0.04);
    shade(cr, kMetal, -s * 0.34, -s * 0.14, it.line);
    cairo_restore(cr);
}

// Item 0, 1 and 2; any other number is the hammer.
constexpr void (*kItems[])(const Item&) = {flask, bomb, scissors};

void itemPicture(cairo_t* cr, int n, double w, double h) {
    const Item item{cr, w / 2, h / 2, std::min(w, h), lineFor(w, h)};
    // Both ends are checked because the number comes straight from a label's character and may be
    // negative or far too large.
    if (n >= 0 && n < static_cast<int>(std::size(kItems))) return kItems[n](item);
    hammer(item);
}

// Stage 17's mark of a strike fills its slot in the bar (the slot's frame is drawn from 2 to
// 22 points of 24) with a lit square and a small picture of the item it took.
void itemMark(cairo_t* cr, int n, double w, double h) {
    // In a slot of 24 points the lit square runs from 2.5 to 21.5, just inside the frame's 2 to
    // 22.
    const double inset = 2.5;
    roundRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 3);
    flat(cr, rgb(0xfff2a0), 0.8, rgb(0xf4c542));
    // The same padding, a fifth of the width, is used on all four sides: 4.8 points of 24, which
    // leaves 14.4 for the picture. itemPicture draws from the origin, hence the shift, and the
    // restore undoes it for the caller.
    const double pad = w * 0.2;
    cairo_save(cr);
    cairo_translate(cr, pad, pad);
    itemPicture(cr, n, w - 2 * pad, h - 2 * pad);
    cairo_restore(cr);
}

// Both share one blade and differ only in the width of the guard and the colour of the grip. The
// shape is drawn pointing up around the centre, and the turn of -45 degrees leans the tip to the
// upper left. Guard and grip follow the blade so that they cover its open lower end.
void knifeOrSword(cairo_t* cr, bool sword, double w, double h) {
    const double s = std::min(w, h);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -M_PI / 4);
    const double line = lineFor(s, s);
    cairo_move_to(cr, -s * 0.06, -s * 0.05);
    cairo_line_to(cr, -s * 0.06, -s * 0.42);
    cairo_line_to(cr, 0, -s * 0.48);
    cairo_line_to(cr, s * 0.06, -s * 0.42);
    cairo_line_to(cr, s * 0.06, -s * 0.05);
    cairo_close_path(cr);
    flat(cr, rgb(0xe6ecf2), line, rgb(0x5a646e));
    roundRect(cr, -s * (sword ? 0.18 : 0.1), -s * 0.06, s * (sword ? 0.36 : 0.2), s * 0.07,
              s * 0.03);
    flat(cr, rgb(0xc9a23a), line * 0.6);
    roundRect(cr, -s * 0.05, 0, s * 0.1, s * 0.3, s * 0.04);
    flat(cr, sword ? rgb(0x6b4424) : rgb(0x3a3f48), line * 0.6);
    cairo_restore(cr);
}

}  // namespace

void drawItem(cairo_t* cr, const std::string& l, double w, double h) {
    // Only the last character counts: a label ending in "2" gives 2, and so does one ending in
    // "12". A character that is no digit gives a number outside the table, which itemPicture draws
    // as the hammer. An empty label counts as item 0.
    const int n = l.empty() ? 0 : l.back() - '0';
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (l.rfind("mark of item ", 0) == 0) return itemMark(cr, n, w, h);
    itemPicture(cr, n, w, h);
}

void drawLetter(cairo_t* cr, const std::string& label, double w, double h) {
    const std::string l = lower(label);
    // Taken from the label as written, since the colours below compare with capitals. The label
    // must not be empty, or substr would throw. One byte is taken, so the letter has to be plain
    // ASCII.
    const std::string ch = label.substr(label.size() - 1);
    if (l.rfind("glow", 0) == 0) {
        // Four passes with outlines from 0.24 of the height down to 0.06 build the halo, with the
        // letter repeated on top each time.
        for (int i = 4; i >= 1; --i) {
            centredText(cr, ch, w / 2, h / 2, h * 0.95, w * 0.92, rgb(0xfff2a0), h * 0.06 * i,
                        rgb(0xffd84a));
        }
        // The glow is a soft halo: most of it lies outside the letter itself.
        return;
    }
    // A small letter matches none of these and gets the last colour, as does any other capital.
    const Rgb c = ch == "C"   ? rgb(0xe8574f)
                  : ch == "L" ? rgb(0xf39c32)
                  : ch == "E" ? rgb(0xf4c542)
                  : ch == "A" ? rgb(0x6cc04a)
                              : rgb(0x4a7fd6);
    centredText(cr, ch, w / 2, h / 2, h * 0.92, w * 0.86, c, h * 0.1, rgb(0xffffff));
}

void drawKnife(cairo_t* cr, double w, double h) {
    knifeOrSword(cr, false, w, h);
}

void drawSword(cairo_t* cr, double w, double h) {
    knifeOrSword(cr, true, w, h);
}

}  // namespace art
