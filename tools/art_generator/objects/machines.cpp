// Machines: the slot machine's reels, the press, the crane's claw, cable and weight, the clock,
// its needle and the meter.
#include <algorithm>
#include <cmath>
#include <string>

#include "objects/object_kit.h"
#include "objects/objects.h"

namespace art {

namespace {

// Each reel symbol fills the square of side `s` centred on (cx, cy), outlined `line` thick.
struct Reel {
    cairo_t* cr;
    // `s` is the shorter side of the box and `w` its full width, which the seven needs because
    // text is limited by width apart from its height.
    double cx, cy, s, w, line;
};

void seven(const Reel& r) {
    centredText(r.cr, "7", r.cx, r.cy, r.s * 1.0, r.w * 0.9, rgb(0xe02b2b), r.line, rgb(0x7a1010));
}

// Both stems are parts of one path, stroked together, and meet at the same upper point. The fruit
// is painted afterwards to hide their lower ends. The centres lie about 0.36 of `s` apart and the
// radii add up to 0.34, so the cherries stay just clear of each other.
void cherries(const Reel& r) {
    cairo_t* cr = r.cr;
    const double cx = r.cx, cy = r.cy, s = r.s;
    cairo_move_to(cr, cx - s * 0.18, cy + s * 0.1);
    cairo_curve_to(cr, cx - s * 0.1, cy - s * 0.2, cx, cy - s * 0.3, cx + s * 0.15, cy - s * 0.35);
    cairo_move_to(cr, cx + s * 0.18, cy + s * 0.12);
    cairo_line_to(cr, cx + s * 0.15, cy - s * 0.35);
    setColour(cr, rgb(0x3f8a3a));
    cairo_set_line_width(cr, r.line);
    cairo_stroke(cr);
    circle(cr, cx - s * 0.18, cy + s * 0.18, s * 0.17);
    circle(cr, cx + s * 0.18, cy + s * 0.2, s * 0.17);
    flat(cr, rgb(0xd8202a), r.line * 0.6);
}

// Closing the path draws the straight lower rim between the curve's ends. The clapper is centred a
// little below that rim and painted over it, so it shows on both sides of the outline.
void bell(const Reel& r) {
    cairo_t* cr = r.cr;
    const double cx = r.cx, cy = r.cy, s = r.s;
    cairo_move_to(cr, cx - s * 0.34, cy + s * 0.25);
    cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.4, cx + s * 0.3, cy - s * 0.4, cx + s * 0.34,
                   cy + s * 0.25);
    cairo_close_path(cr);
    flat(cr, rgb(0xf4c542), r.line * 0.6);
    circle(cr, cx, cy + s * 0.3, s * 0.08);
    setColour(cr, rgb(0xb88a1a));
    cairo_fill(cr);
}

// The bright strip has the same centre as the dark plate and is smaller both ways, which leaves a
// dark border all round.
void bar(const Reel& r) {
    cairo_t* cr = r.cr;
    const double cx = r.cx, cy = r.cy, s = r.s;
    roundRect(cr, cx - s * 0.4, cy - s * 0.18, s * 0.8, s * 0.36, s * 0.08);
    flat(cr, rgb(0x303040), r.line * 0.6);
    roundRect(cr, cx - s * 0.32, cy - s * 0.06, s * 0.64, s * 0.12, s * 0.04);
    setColour(cr, rgb(0xf4c542));
    cairo_fill(cr);
}

void star(const Reel& r) {
    starPath(r.cr, r.cx, r.cy, r.s * 0.42, r.s * 0.18, 5);
    flat(r.cr, rgb(0xf4a020), r.line * 0.6);
}

// The side stripes are shorter than the middle one to stay within the rind: at 0.2 from the centre
// a circle of radius 0.36 reaches about 0.3 up and down, and the stripes stop at 0.28.
void melon(const Reel& r) {
    cairo_t* cr = r.cr;
    const double cx = r.cx, cy = r.cy, s = r.s;
    circle(cr, cx, cy, s * 0.36);
    flat(cr, rgb(0x4fb24a), r.line * 0.6);
    cairo_move_to(cr, cx, cy - s * 0.34);
    cairo_line_to(cr, cx, cy + s * 0.34);
    cairo_move_to(cr, cx - s * 0.2, cy - s * 0.28);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.28);
    cairo_move_to(cr, cx + s * 0.2, cy - s * 0.28);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.28);
    setColour(cr, rgb(0x2a6a2a));
    cairo_set_line_width(cr, r.line * 0.6);
    cairo_stroke(cr);
}

// By the label's first character; any other is a melon.
constexpr struct {
    // Matched against the first character only, so a new symbol needs a character that no other
    // row uses; the first matching row wins.
    char mark;
    void (*draw)(const Reel&);
} kReelSymbols[] = {{'7', seven}, {'1', cherries}, {'2', bell}, {'3', bar}, {'4', star}};

}  // namespace

void drawReelSymbol(cairo_t* cr, const std::string& l, double w, double h) {
    // The same cream as drawReelStrip, so a symbol's square does not stand out against the strip.
    setColour(cr, rgb(0xfbfaf4));
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    const double s = std::min(w, h);
    const Reel reel{cr, w / 2, h / 2, s, w, std::max(0.5, s * 0.06)};
    // An empty label becomes '0', which is not in the table, so it ends up as the melon without
    // reading a character that is not there.
    const char mark = l.empty() ? '0' : l[0];
    for (const auto& symbol : kReelSymbols) {
        if (symbol.mark == mark) return symbol.draw(reel);
    }
    melon(reel);
}

namespace {

// The grooves are gathered into one path and stroked once. They start at 0.1 of the height and
// step by 0.12, which gives eight, the last at 0.94. They stop short of the shaft's sides, 0.27 to
// 0.73 against 0.25 to 0.75.
void pressShaft(cairo_t* cr, double w, double h, double line) {
    roundRect(cr, w * 0.25, 0, w * 0.5, h, w * 0.08);
    shade(cr, rgb(0x7d8894), 0, h, line);
    for (double y = h * 0.1; y < h; y += h * 0.12) {
        cairo_move_to(cr, w * 0.27, y);
        cairo_line_to(cr, w * 0.73, y);
    }
    setColour(cr, rgb(0x5a646e));
    cairo_set_line_width(cr, line * 0.5);
    cairo_stroke(cr);
}

// Yellow and black stripes along the bottom of the head.
void hazardBand(cairo_t* cr, double w, double h, double band, double line) {
    // The clip can be lifted only by restoring the state, so the save and the restore must stay a
    // pair; otherwise the rest of the press would be cut to this band.
    cairo_save(cr);
    roundRect(cr, w * 0.04, h - band - line, w * 0.92, band, w * 0.04);
    // Preserving the path lets the yellow fill use the very shape that clips the stripes.
    cairo_clip_preserve(cr);
    setColour(cr, rgb(0xf4c542));
    cairo_fill(cr);
    // Stripes lean right by one band height, so the first starts that far left of the box to cover
    // the upper left corner. Each is 0.6 of the band wide with a step of 1.2, so black and yellow
    // come out equally wide. The band must be above zero, as it is also the step.
    for (double x = -band; x < w + band; x += band * 1.2) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + band * 0.6, h);
        cairo_line_to(cr, x + band * 1.6, h - band - line);
        cairo_line_to(cr, x + band, h - band - line);
        cairo_close_path(cr);
    }
    setColour(cr, rgb(0x2a2a2a));
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void drawPress(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    if (has(l, "shaft")) return pressShaft(cr, w, h, line);
    // A column from the top with a heavy striped head at the bottom.
    const double headTop = h - std::min(h * 0.45, w * 0.7);
    // The column runs one outline's width into the head, and the head is painted over it, so no
    // gap shows at the joint.
    roundRect(cr, w * 0.36, 0, w * 0.28, headTop + line, w * 0.04);
    shade(cr, rgb(0x7d8894), 0, headTop, line);
    roundRect(cr, w * 0.04, headTop, w * 0.92, h - headTop - line / 2, w * 0.08);
    shade(cr, rgb(0x5f6b78), headTop, h, line);
    hazardBand(cr, w, h, (h - headTop) * 0.22, line);
    for (double x : {w * 0.14, w * 0.86}) {
        circle(cr, x, headTop + (h - headTop) * 0.2, std::min(w, h) * 0.03);
        setColour(cr, rgb(0xc8d0d8));
        cairo_fill(cr);
    }
}

void drawClaw(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    // "half" is tested before "open", so a label with both words counts as half open. A label with
    // neither is closed.
    const double open = has(l, "half") ? 0.5 : has(l, "open") ? 1.0 : 0.0;
    roundRect(cr, w * 0.3, 0, w * 0.4, h * 0.32, w * 0.06);
    shade(cr, rgb(0xe8574f), 0, h * 0.32, line);
    circle(cr, w / 2, h * 0.34, w * 0.07);
    flat(cr, kMetal, line);
    for (int side = -1; side <= 1; side += 2) {
        // Each arm has its own saved state because it is turned about its own pivot; without the
        // restore the second arm would start from the first one's axes. The restore also drops the
        // round cap.
        cairo_save(cr);
        cairo_translate(cr, w / 2 + side * w * 0.08, h * 0.34);
        cairo_rotate(cr, side * (0.15 + open * 0.55));
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, side * w * 0.22, h * 0.12, side * w * 0.24, h * 0.42, side * w * 0.06,
                       h * 0.6);
        setColour(cr, rgb(0x6a7482));
        cairo_set_line_width(cr, std::max(1.0, w * 0.07));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void drawCable(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, w * (0.42 + 0.16 * i), 0);
        cairo_line_to(cr, w * (0.42 + 0.16 * i), h);
    }
    setColour(cr, rgb(0x4a4f58));
    cairo_set_line_width(cr, std::max(1.0, w * 0.14));
    cairo_stroke(cr);
}

void drawWeight(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
    // With y pointing down, the angles from π to 2π are the upper half of the circle, which makes
    // the handle. An arc is joined by a line to any current point, so the path has to be empty
    // here.
    cairo_arc(cr, w / 2, h * 0.16, w * 0.1, M_PI, 2 * M_PI);
    setColour(cr, rgb(0x3a3f48));
    cairo_set_line_width(cr, std::max(1.0, w * 0.05));
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.22, h * 0.2);
    cairo_line_to(cr, w * 0.78, h * 0.2);
    cairo_line_to(cr, w * 0.95, h * 0.95);
    cairo_line_to(cr, w * 0.05, h * 0.95);
    cairo_close_path(cr);
    shade(cr, rgb(0x50565f), h * 0.2, h * 0.95, line);
    roundRect(cr, w * 0.3, h * 0.45, w * 0.4, h * 0.25, h * 0.04);
    setColour(cr, rgb(0x6a707a));
    cairo_fill(cr);
    gloss(cr, w * 0.2, h * 0.22, w * 0.6, h * 0.5);
}

void drawClock(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
    roundRect(cr, w * 0.1, h * 0.04, w * 0.8, h * 0.92, w * 0.3);
    shade(cr, kWood, 0, h, line);
    // The radius follows the width but the centre follows the height. The pendulum hangs below the
    // face only while 0.34 h + 0.32 w is less than 0.8 h, that is, in a box less than about 1.4
    // times as wide as high.
    const double r = w * 0.32, cx = w / 2, cy = h * 0.34;
    circle(cr, cx, cy, r);
    flat(cr, rgb(0xfbfaf4), line, rgb(0x5a3a22));
    // Marks 30 degrees apart, starting at three o'clock and going clockwise. They are not stroked
    // yet: the hands join the same path and one stroke draws them all.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.78, cy + std::sin(a) * r * 0.78);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9);
    }
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.7);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.45, cy + r * 0.1);
    setColour(cr, rgb(0x2a2a2a));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // The pendulum's rod starts at the lower edge of the face and is stroked with the hands'
    // colour and width, which cairo still holds. The bob comes last, to cover the rod's end.
    cairo_move_to(cr, cx, cy + r);
    cairo_line_to(cr, cx, h * 0.8);
    cairo_stroke(cr);
    circle(cr, cx, h * 0.8, w * 0.1);
    flat(cr, rgb(0xf4c542), line * 0.6);
}

// The point is at the bottom. The head reaches down to 0.32 of the height and is painted second,
// so it hides the blade's flat top at 0.3.
void drawNeedle(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
    cairo_move_to(cr, w * 0.5, h * 0.98);
    cairo_line_to(cr, w * 0.38, h * 0.3);
    cairo_line_to(cr, w * 0.62, h * 0.3);
    cairo_close_path(cr);
    flat(cr, rgb(0xd8dee6), line, rgb(0x5a646e));
    roundRect(cr, w * 0.2, h * 0.04, w * 0.6, h * 0.28, w * 0.08);
    shade(cr, rgb(0xe8574f), 0, h * 0.32, line);
}

void drawMeter(cairo_t* cr, const std::string& l, double w, double h) {
    // The bar fills its box to the edges with no outline; any label without the word gets the
    // dark, rounded frame.
    if (has(l, "bar")) {
        cairo_rectangle(cr, 0, 0, w, h);
        setColour(cr, rgb(0x7cf06a));
        cairo_fill(cr);
        return;
    }
    roundRect(cr, 0.5, 0.5, w - 1, h - 1, h * 0.4);
    flat(cr, rgb(0x2a2e36), std::max(0.5, h * 0.15), rgb(0xdfe3e8));
}

void drawReelStrip(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    setColour(cr, rgb(0xfbfaf4));
    cairo_fill(cr);
}

}  // namespace art
