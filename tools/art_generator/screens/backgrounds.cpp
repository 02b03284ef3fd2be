// The backgrounds: the title, the stage select, the sky and the scenery of some stages, and a
// gentle gradient for the rest.
#include <algorithm>
#include <cmath>
#include <string>

#include "heroes/hero.h"
#include "screens/screens.h"

namespace art {
namespace {

// Small deterministic scatter for stars and dots.
double scatter(uint32_t& seed) {
    // The unsigned multiply and add wrap modulo 2^32, and the top 24 bits of the result divided by
    // 2^24 give a value from 0 up to but not including 1. The caller's seed moves on with each
    // call, so a fixed starting seed gives the same picture on every run, and adding a call shifts
    // all the values after it.
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0;
}

// (x, y) is the centre of the left puff, and the cloud reaches from x - s to x + 3.25 s: with x 30
// and s 14 that is 16 to 75.5. The puffs and the bar share one path and one fill, so alpha is not
// applied twice where they overlap.
void cloud(cairo_t* cr, double x, double y, double s, double alpha = 0.9) {
    circle(cr, x, y, s);
    circle(cr, x + s * 1.1, y - s * 0.4, s * 1.2);
    circle(cr, x + s * 2.3, y, s * 0.95);
    roundRect(cr, x, y - s * 0.2, s * 2.3, s * 1.1, s * 0.5);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

// `top` is a reference height, not the crest: the ridge enters 20 points below it on the left and
// leaves 16 below it on the right. Everything from there down to h is filled, so farther hills
// must be drawn first.
void hills(cairo_t* cr, double w, double h, double top, Rgb c) {
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, top + 20);
    cairo_curve_to(cr, w * 0.25, top - 10, w * 0.45, top + 30, w * 0.6, top + 10);
    cairo_curve_to(cr, w * 0.75, top - 6, w * 0.9, top + 6, w, top + 16);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    setColour(cr, c);
    cairo_fill(cr);
}

// Most positions are fixed for a picture 320 points wide: the logo's plate runs from 20 to 300 and
// its text centres on 160. Only the sky, the hills and the ground follow w and h.
void title(cairo_t* cr, double w, double h) {
    verticalGradient(cr, w, h, rgb(0x7fd0f5), rgb(0xd8f1ff));
    cloud(cr, 30, 70, 14);
    cloud(cr, 220, 40, 11);
    cloud(cr, 250, 150, 9, 0.8);
    hills(cr, w, h, 250, rgb(0x9ad96a));
    // No control point of this ridge is higher than y 280, so the castle, whose foot is at 270,
    // can be drawn afterwards without covering the near hill.
    hills(cr, w, h, 290, rgb(0x6cc04a));
    // A castle on the far hill.
    roundRect(cr, 212, 200, 56, 70, 3);
    flat(cr, rgb(0xe8e0d0), 1.5, rgb(0x8a7a6a));
    // The towers overlap both ends of the wall, which spans x 212 to 268. Each roof overhangs its
    // 18-point tower by 3 on either side, with its tip over the middle at x + 9.
    for (double x : {206.0, 256.0}) {
        roundRect(cr, x, 180, 18, 90, 3);
        flat(cr, rgb(0xefe8da), 1.5, rgb(0x8a7a6a));
        cairo_move_to(cr, x - 3, 182);
        cairo_line_to(cr, x + 9, 160);
        cairo_line_to(cr, x + 21, 182);
        cairo_close_path(cr);
        flat(cr, rgb(0xe8574f), 1.5);
    }
    roundRect(cr, 232, 240, 16, 30, 8);
    flat(cr, rgb(0x6b4424), 1);
    // The heroes waiting, and the title.
    const int shown[] = {0, 5, 6, 3, 7};
    // The numbers in `shown` count from 0, as in stageTile, where stage n uses hero n - 1. Boxes
    // 50 wide stand 58 apart, so the last spans 250 to 300, and every second hero stands 6 points
    // higher. Save and restore keep the translations from adding up.
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 18 + i * 58, 238 - (i % 2) * 6);
        drawHero(cr, 50, 58, shown[i], {});
        cairo_restore(cr);
    }
    roundRect(cr, 20, 96, 280, 82, 24);
    setColour(cr, rgb(0xffffff), 0.85);
    cairo_fill_preserve(cr);
    setColour(cr, rgb(0xf39c32));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    centredText(cr, words("art.title.logo"), 160, 136, 40, 256, rgb(0xe8574f), 6, rgb(0xffffff));
    // Ground for the buttons.
    cairo_rectangle(cr, 0, 300, w, h - 300);
    setColour(cr, rgb(0x5aa83e));
    cairo_fill(cr);
}

void stageSelect(cairo_t* cr, double w, double h) {
    verticalGradient(cr, w, h, rgb(0xfff2d6), rgb(0xffd9a0));
    uint32_t seed = 7;
    for (int i = 0; i < 60; ++i) {
        // Initialisers in one declaration run left to right, so x takes the first value of the
        // sequence and y the second. The radius below takes the third and lies between 2 and 7.
        const double x = scatter(seed) * w, y = scatter(seed) * h;
        circle(cr, x, y, 2 + scatter(seed) * 5);
        setColour(cr, rgb(0xffffff), 0.35);
        cairo_fill(cr);
    }
    roundRect(cr, 8, 108, w - 16, 296, 16);
    setColour(cr, rgb(0xffffff), 0.45);
    cairo_fill(cr);
}

// The machine is laid out by hand around x 160 and does not scale with w. Later shapes cover
// earlier ones, so the body comes before its panels and the panels before their details.
void slotMachine(cairo_t* cr, double w, double h) {
    verticalGradient(cr, w, h, rgb(0x3a2a5a), rgb(0x6a3a6a));
    uint32_t seed = 11;
    for (int i = 0; i < 40; ++i) {
        circle(cr, scatter(seed) * w, scatter(seed) * 260, 1 + scatter(seed) * 2);
        setColour(cr, rgb(0xffe27a), 0.5);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 300, w, h - 300);
    setColour(cr, rgb(0x4a2a3a));
    cairo_fill(cr);
    // The machine around the three windows (x 128 to 192, y 84 to 132).
    roundRect(cr, 96, 40, 128, 170, 18);
    // 40 and 210 are the top and bottom of the body just outlined (40 + 170), as 59 and 73 are for
    // the knob of radius 7 at y 66. Change them together with the shape.
    shade(cr, rgb(0xe8574f), 40, 210, 2.5);
    roundRect(cr, 104, 52, 112, 20, 8);
    flat(cr, rgb(0xf4c542), 1.5);
    for (int i = 0; i < 7; ++i) {
        // Seven bulbs run from x 114 to 207, inside the sign's 104 to 216. Even ones are red, so
        // the row begins and ends in red.
        circle(cr, 114 + i * 15.5, 62, 3);
        setColour(cr, i % 2 ? rgb(0xffffff) : rgb(0xe8574f));
        cairo_fill(cr);
    }
    roundRect(cr, 108, 76, 104, 64, 8);
    flat(cr, rgb(0x2a2030), 2, rgb(0xf4c542));
    roundRect(cr, 108, 150, 104, 50, 10);
    flat(cr, rgb(0xc8403a), 1.5);
    roundRect(cr, 124, 176, 72, 12, 6);
    flat(cr, rgb(0x2a2030), 1);
    // The handle.
    roundRect(cr, 224, 110, 10, 30, 4);
    flat(cr, rgb(0x9aa6b2), 1.5);
    // The arm goes right from the bracket and then up to y 70. The knob is painted after it and
    // covers the open end.
    cairo_move_to(cr, 234, 120);
    cairo_line_to(cr, 246, 120);
    cairo_line_to(cr, 246, 70);
    setColour(cr, rgb(0x9aa6b2));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    circle(cr, 246, 66, 7);
    shade(cr, rgb(0xe8574f), 59, 73, 1.5);
}

void nightTrack(cairo_t* cr, double w, double h) {
    verticalGradient(cr, w, h, rgb(0x0e1838), rgb(0x2a3a78));
    // Stars wrap around the sides: the picture is laid edge to edge as it scrolls.
    uint32_t seed = 5;
    for (int i = 0; i < 90; ++i) {
        const double x = scatter(seed) * w, y = scatter(seed) * 240, r = 0.6 + scatter(seed) * 1.4;
        // A star cut off by one side is completed by its copy a full width away: at x = w - 0.5
        // with radius 1, the missing sliver appears at the left edge.
        for (double dx : {-w, 0.0, w}) {
            circle(cr, x + dx, y, r);
            setColour(cr, rgb(0xfff6d0), 0.85);
            cairo_fill(cr);
        }
    }
    // Far mountains made of whole waves across the width, so both edges meet.
    cairo_move_to(cr, 0, h);
    // Three and seven whole waves are both zero at x 0 and x w, so the ridge starts and ends at y
    // 222. It stays between 200 and 244, which hides low stars behind it and keeps it above the
    // ground at 258.
    for (int i = 0; i <= 96; ++i) {
        const double x = w * i / 96.0;
        cairo_line_to(
            cr, x, 222 - 14 * std::sin(2 * M_PI * 3 * x / w) - 8 * std::sin(2 * M_PI * 7 * x / w));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    setColour(cr, rgb(0x1a2450));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 258, w, h - 258);
    setColour(cr, rgb(0x2e3a2e));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 258, w, 6);
    setColour(cr, rgb(0x8a8a7a));
    cairo_fill(cr);
    // The pattern repeats every 40 points, so it runs on across the seam only when w is a multiple
    // of 40.
    for (double x = 0; x < w; x += 40) {
        cairo_rectangle(cr, x + 4, 270, 24, 4);
        setColour(cr, rgb(0x4a5a4a));
        cairo_fill(cr);
    }
}

// The light stays translucent, fading from opaque in the middle to alpha 0.6 at radius 0.6 h.
// Beyond that radius cairo extends the last stop, so the corners keep 0.6 as well.
void duelLight(cairo_t* cr, double w, double h) {
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h * 0.5, 10, w / 2, h * 0.5, h * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.8, 1, 0.6);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only the one taken at
    // creation.
    cairo_pattern_destroy(g);
}

void field40(cairo_t* cr, double w, double h) {
    verticalGradient(cr, w, h, rgb(0x1a1e3a), rgb(0x3a2a5a));
    for (double y = 0; y < h; y += 24) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    for (double x = 0; x < w; x += 24) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    // All the grid lines are in one path and stroked once, so the crossings are no brighter than
    // the lines.
    setColour(cr, rgb(0x5a6ab0), 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void craneSky(cairo_t* cr, double w, double h) {
    verticalGradient(cr, w, h, rgb(0xf7b9d8), rgb(0xfde6f0));
    cloud(cr, 40, 120, 12, 0.8);
    cloud(cr, 220, 200, 10, 0.7);
    // The glass case of the crane game.
    roundRect(cr, 8, 24, w - 16, h - 24, 12);
    setColour(cr, rgb(0xffffff), 0.25);
    cairo_fill_preserve(cr);
    setColour(cr, rgb(0xe8574f));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_rectangle(cr, 8, 24, w - 16, 14);
    setColour(cr, rgb(0xe8574f));
    cairo_fill(cr);
}

void genericBackground(cairo_t* cr, const std::string& label, double w, double h) {
    const Rgb c = colourOf(label);
    verticalGradient(cr, w, h, lighter(c, 0.7), lighter(c, 0.25));
}

}  // namespace

// The first match wins. Whole sheet names are tested before words in the label, so those three
// sheets ignore their labels, and a label naming both "stage 40" and "crane" would get the grid.
// Anything unmatched gets a gradient in a colour derived from its label.
void drawBackground(cairo_t* cr, const Subject& s) {
    const std::string& l = s.words;
    const double w = s.w, h = s.h;
    if (s.sheet == "howto.png") return drawRules(cr, w, h);
    if (s.sheet == "title.png") return title(cr, w, h);
    if (s.sheet == "select_bg.png") return stageSelect(cr, w, h);
    if (has(l, "slot machine")) return slotMachine(cr, w, h);
    if (has(l, "night sky")) return nightTrack(cr, w, h);
    if (has(l, "duel light")) return duelLight(cr, w, h);
    if (has(l, "stage 40")) return field40(cr, w, h);
    if (has(l, "crane")) return craneSky(cr, w, h);
    genericBackground(cr, s.label, w, h);
}

}  // namespace art
