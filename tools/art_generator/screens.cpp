// Backgrounds, walls and floors, the stage select's tiles, buttons, plates, frames and captions.
#include <algorithm>
#include <cmath>
#include <string>

#include "drawings.h"

namespace art {
namespace {

// Paints the flat parts of the game's screens: backgrounds, walls, floors, tiles, buttons,
// captions and windows. drawScreen is the way in: it lower-cases the label and sends each kind of
// drawing to one function, which may choose further by the label or the sheet's name. Several
// backgrounds place things at fixed points and so suit one screen size, while tiles and buttons
// scale with w and h. Pictures are built from back to front, starting here with the gradient that
// most of the backgrounds lay down first.
void verticalGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Small deterministic scatter for stars and dots.
double scatter(uint32_t& seed) {
    // The product wraps at 32 bits, and the top 24 bits divided by 2 to the 24th give a value from
    // 0 up to but not including 1. From seed 7 the first value is about 0.239. The seed is changed
    // in place, so each call moves the caller's series on by one.
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0;
}

void cloud(cairo_t* cr, double x, double y, double s, double alpha = 0.9) {
    circle(cr, x, y, s);
    circle(cr, x + s * 1.1, y - s * 0.4, s * 1.2);
    circle(cr, x + s * 2.3, y, s * 0.95);
    // The bar fills the gaps under the three puffs. All four shapes share one fill, so a
    // see-through cloud has no darker or brighter patches where they overlap. It reaches from x -
    // s to about x + 3.25s.
    roundRect(cr, x, y - s * 0.2, s * 2.3, s * 1.1, s * 0.5);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

void hills(cairo_t* cr, double w, double h, double top, Rgb c) {
    cairo_move_to(cr, 0, h);
    // The ridge rises and falls by fixed points around `top`, not by shares of h, so its bumps
    // keep their height on a taller screen. The outline then closes along the bottom to make a
    // solid shape.
    cairo_line_to(cr, 0, top + 20);
    cairo_curve_to(cr, w * 0.25, top - 10, w * 0.45, top + 30, w * 0.6, top + 10);
    cairo_curve_to(cr, w * 0.75, top - 6, w * 0.9, top + 6, w, top + 16);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    setColour(cr, c);
    cairo_fill(cr);
}

void title(cairo_t* cr, double w, double h) {
    verticalGradient(cr, w, h, rgb(0x7fd0f5), rgb(0xd8f1ff));
    cloud(cr, 30, 70, 14);
    cloud(cr, 220, 40, 11);
    cloud(cr, 250, 150, 9, 0.8);
    // The farther, paler hills come first, and the nearer ones cover their lower part.
    hills(cr, w, h, 250, rgb(0x9ad96a));
    hills(cr, w, h, 290, rgb(0x6cc04a));
    // A castle on the far hill.
    roundRect(cr, 212, 200, 56, 70, 3);
    flat(cr, rgb(0xe8e0d0), 1.5, rgb(0x8a7a6a));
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
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        // Heroes stand 58 points apart, and every other one is 6 points higher. The last spans 250
        // to 300, and the lowest feet are at 296, just above the ground that starts at 300. Saving
        // and restoring around each stops the moves from adding up.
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
    centredText(cr, "ミルカトス物語", 160, 136, 40, 256, rgb(0xe8574f), 6, rgb(0xffffff));
    // Ground for the buttons.
    cairo_rectangle(cr, 0, 300, w, h - 300);
    setColour(cr, rgb(0x5aa83e));
    cairo_fill(cr);
}

void stageSelect(cairo_t* cr, double w, double h) {
    verticalGradient(cr, w, h, rgb(0xfff2d6), rgb(0xffd9a0));
    // The seed is fixed, so the dots fall in the same places each time the sheet is made.
    uint32_t seed = 7;
    for (int i = 0; i < 60; ++i) {
        const double x = scatter(seed) * w, y = scatter(seed) * h;
        circle(cr, x, y, 2 + scatter(seed) * 5);
        setColour(cr, rgb(0xffffff), 0.35);
        cairo_fill(cr);
    }
    // The pale panel comes after the dots and is see-through, so they show faintly behind the
    // tiles' area. Taking 16 from the width leaves 8 points on each side.
    roundRect(cr, 8, 108, w - 16, 296, 16);
    setColour(cr, rgb(0xffffff), 0.45);
    cairo_fill(cr);
}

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
    shade(cr, rgb(0xe8574f), 40, 210, 2.5);
    roundRect(cr, 104, 52, 112, 20, 8);
    flat(cr, rgb(0xf4c542), 1.5);
    for (int i = 0; i < 7; ++i) {
        // Seven lights 15.5 points apart run from 114 to 207, which keeps them inside the bar from
        // 104 to 216. Odd ones are white and even ones red, so both ends are red.
        circle(cr, 114 + i * 15.5, 62, 3);
        setColour(cr, i % 2 ? rgb(0xffffff) : rgb(0xe8574f));
        cairo_fill(cr);
    }
    // This dark panel leaves 20 points at each side of the windows and 8 above and below, so its
    // gold edge frames them.
    roundRect(cr, 108, 76, 104, 64, 8);
    flat(cr, rgb(0x2a2030), 2, rgb(0xf4c542));
    roundRect(cr, 108, 150, 104, 50, 10);
    flat(cr, rgb(0xc8403a), 1.5);
    roundRect(cr, 124, 176, 72, 12, 6);
    flat(cr, rgb(0x2a2030), 1);
    // The handle.
    roundRect(cr, 224, 110, 10, 30, 4);
    flat(cr, rgb(0x9aa6b2), 1.5);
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
        // Each star is drawn three times, one width apart. On a width of 320, a star at 319.5 with
        // radius 1.5 is cut at the right edge, and its copy at -0.5 supplies the missing part at
        // the left.
        for (double dx : {-w, 0.0, w}) {
            circle(cr, x + dx, y, r);
            setColour(cr, rgb(0xfff6d0), 0.85);
            cairo_fill(cr);
        }
    }
    // Far mountains made of whole waves across the width, so both edges meet.
    cairo_move_to(cr, 0, h);
    for (int i = 0; i <= 96; ++i) {
        // Three and seven full waves are both zero at x 0 and x w, so the ridge is at 222 on both
        // edges. A wave count that isn't whole would leave a step at the join. The ridge stays
        // between 200 and 244, above the ground at 258.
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
    // Dashes repeat every 40 points, so they run evenly across the join when w is a multiple of
    // 40: 320 gives eight.
    for (double x = 0; x < w; x += 40) {
        cairo_rectangle(cr, x + 4, 270, 24, 4);
        setColour(cr, rgb(0x4a5a4a));
        cairo_fill(cr);
    }
}

void duelLight(cairo_t* cr, double w, double h) {
    // The light is solid within 10 points of the middle and fades to 0.6 alpha at 0.6h. Beyond
    // that the last colour carries on, so the corners stay covered but let what lies behind show.
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h * 0.5, 10, w / 2, h * 0.5, h * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.8, 1, 0.6);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void field40(cairo_t* cr, double w, double h) {
    verticalGradient(cr, w, h, rgb(0x1a1e3a), rgb(0x3a2a5a));
    // All the lines, both ways, go into one path with one stroke. Stroked one by one, the
    // see-through lines would be brighter where they cross.
    for (double y = 0; y < h; y += 24) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    for (double x = 0; x < w; x += 24) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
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
    // The label comes here as written, not lower-cased, and both ends of the gradient are tints of
    // its one colour.
    const Rgb c = colourOf(label);
    verticalGradient(cr, w, h, lighter(c, 0.7), lighter(c, 0.25));
}

void brickWall(cairo_t* cr, double w, double h, Rgb brick, Rgb mortar, double bw, double bh) {
    // Mortar covers the whole wall first. Each brick is then inset by a point on every side, which
    // leaves joints 2 points wide.
    cairo_rectangle(cr, 0, 0, w, h);
    setColour(cr, mortar);
    cairo_fill(cr);
    int row = 0;
    for (double y = 0; y < h; y += bh, ++row) {
        // Odd rows start half a brick to the left so that the joints are staggered, and the clip
        // cuts off what hangs over the edge.
        for (double x = (row % 2) ? -bw / 2 : 0; x < w; x += bw) {
            roundRect(cr, x + 1, y + 1, bw - 2, bh - 2, 2);
            // The tint comes from the brick's place, not from chance. In row 0, bricks 48 wide get
            // 0, 0.06 and 0.02 of white in turn.
            setColour(cr, mix(brick, rgb(0xffffff), ((row * 7 + static_cast<int>(x)) % 5) * 0.02));
            cairo_fill(cr);
        }
    }
}

void wall(cairo_t* cr, const std::string& sheet, const std::string& l, double w, double h) {
    // This test comes before the sheet's name, so the inside of a box looks the same on every
    // sheet. It also returns before the skirting board at the end.
    if (has(l, "box")) {
        verticalGradient(cr, w, h, rgb(0xe0b880), rgb(0xc89a60));
        for (double x = 40; x < w; x += 80) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x, h);
        }
        setColour(cr, rgb(0xb08050), 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return;
    }
    // The name is searched for a part, so anything around "up3" or "up5" is accepted. A sheet with
    // neither gets the papered room with a window.
    if (sheet.find("up3") != std::string::npos) {
        brickWall(cr, w, h, rgb(0xa9a49a), rgb(0x7a766e), 40, 20);
    } else if (sheet.find("up5") != std::string::npos) {
        brickWall(cr, w, h, rgb(0x6a7a9a), rgb(0x4a5670), 48, 24);
        for (double x : {80.0, 240.0}) {  // torches
            roundRect(cr, x - 3, 120, 6, 20, 2);
            flat(cr, rgb(0x6b4424), 1);
            circle(cr, x, 114, 7);
            setColour(cr, rgb(0xf39c32), 0.9);
            cairo_fill(cr);
        }
    } else {
        verticalGradient(cr, w, h, rgb(0xf6ead2), rgb(0xe8d6b4));
        for (double x = 0; x < w; x += 16) {
            cairo_rectangle(cr, x, 0, 8, h);
            setColour(cr, rgb(0xffffff), 0.18);
            cairo_fill(cr);
        }
        // A window with sky.
        roundRect(cr, 200, 60, 80, 70, 6);
        flat(cr, rgb(0xa8dcf5), 4, rgb(0xb9844a));
        // The bars cross at the window's middle: 240 is 200 plus half of 80, and 95 is 60 plus
        // half of 70.
        cairo_move_to(cr, 240, 60);
        cairo_line_to(cr, 240, 130);
        cairo_move_to(cr, 200, 95);
        cairo_line_to(cr, 280, 95);
        setColour(cr, rgb(0xb9844a));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // The skirting is shared by both brick walls and the papered room. It is measured up from h,
    // so it sits on the bottom edge at whatever height the wall has.
    cairo_rectangle(cr, 0, h - 14, w, 14);
    setColour(cr, rgb(0x8a5a3a));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h - 14, w, 3);
    setColour(cr, rgb(0xa9703a));
    cairo_fill(cr);
}

void floorPicture(cairo_t* cr, const std::string& sheet, const std::string& l, double w, double h) {
    // The label is tried before the sheet: ground and box floors look alike on every sheet, and
    // only then do the sheet's name or the plain boards decide.
    if (has(l, "ground")) {
        verticalGradient(cr, w, h, rgb(0xe8574f), rgb(0xb8302a));
        cairo_rectangle(cr, 0, 0, w, 8);
        setColour(cr, rgb(0xf4c542));
        cairo_fill(cr);
        return;
    }
    if (has(l, "box")) {
        verticalGradient(cr, w, h, rgb(0xc89a60), rgb(0xa87a40));
        return;
    }
    if (sheet.find("low3") != std::string::npos || sheet.find("low5") != std::string::npos) {
        const bool dark = sheet.find("low5") != std::string::npos;
        // Both sheets share one tiled pattern and differ only in this pair of greys.
        const Rgb a = dark ? rgb(0x5a6078) : rgb(0xb8b0a0),
                  b = dark ? rgb(0x4a5068) : rgb(0xa49c8c);
        for (double y = 0; y < h; y += 32) {
            for (double x = 0; x < w; x += 32) {
                cairo_rectangle(cr, x, y, 32, 32);
                // Since x and y are whole multiples of 32, the divisions are exact. The top left
                // tile has sum 0 and takes `b`, its neighbours have sum 1 and take `a`, and so on
                // in a checkerboard.
                setColour(cr, (static_cast<int>(x / 32 + y / 32) % 2) ? a : b);
                cairo_fill(cr);
            }
        }
        return;
    }
    verticalGradient(cr, w, h, rgb(0xc98b4a), rgb(0xa86a34));
    for (double y = 0; y < h; y += 22) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    setColour(cr, rgb(0x8a5428));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The stage select's icon of stage `n` (1 to 40): a coloured tile, the hero and the number.
void stageTile(cairo_t* cr, int n, double w, double h) {
    const Rgb c = n <= 20 ? rgb(0x6cc04a) : rgb(0x4a7fd6);
    roundRect(cr, 1, 1, w - 2, h - 2, 9);
    shade(cr, c, 0, h, 1.5);
    roundRect(cr, 4, 4, w - 8, h - 8, 7);
    setColour(cr, rgb(0xffffff), 0.28);
    cairo_fill(cr);
    cairo_save(cr);
    // The hero is pushed right and down to leave room for the number, and ends at 0.96w and 0.94h,
    // inside the tile.
    cairo_translate(cr, w * 0.22, h * 0.16);
    // Stages are numbered from 1 but drawHero counts from 0, hence n - 1.
    drawHero(cr, w * 0.74, h * 0.78, n - 1, {});
    cairo_restore(cr);
    // The badge has a fixed size, so the number is equally large on tiles of any size. It follows
    // the hero to stay on top.
    circle(cr, 13, 13, 10);
    flat(cr, rgb(0xffffff), 1.2, darker(c, 0.5));
    centredText(cr, std::to_string(n), 13, 13.5, 12, 16, darker(c, 0.55));
}

void lockedTile(cairo_t* cr, double w, double h) {
    roundRect(cr, 1, 1, w - 2, h - 2, 9);
    shade(cr, rgb(0x9aa0a8), 0, h, 1.5);
    // From pi to two pi is the upper half of the circle, as y grows downwards. The right leg goes
    // on from the arc's end, while the left leg needs a path of its own.
    cairo_arc(cr, w / 2, h * 0.42, w * 0.15, M_PI, 2 * M_PI);
    cairo_line_to(cr, w / 2 + w * 0.15, h * 0.5);
    cairo_move_to(cr, w / 2 - w * 0.15, h * 0.5);
    cairo_line_to(cr, w / 2 - w * 0.15, h * 0.42);
    setColour(cr, rgb(0x4a4f58));
    cairo_set_line_width(cr, w * 0.07);
    cairo_stroke(cr);
    // The lock's body starts at 0.46h and covers the ends of the shackle's legs, which reach 0.5h.
    roundRect(cr, w * 0.27, h * 0.46, w * 0.46, h * 0.34, 4);
    shade(cr, rgb(0xf4c542), h * 0.46, h * 0.8, 1.2);
    circle(cr, w / 2, h * 0.6, w * 0.05);
    roundRect(cr, w / 2 - w * 0.02, h * 0.6, w * 0.04, h * 0.11, 1);
    setColour(cr, rgb(0x4a4f58));
    cairo_fill(cr);
}

void textButton(cairo_t* cr, const std::string& l, double w, double h) {
    std::string text = "?";
    Rgb c = rgb(0xf39c32);
    // The comma puts both the text and the colour under the one `if`. These are whole-label
    // comparisons in lower case, and a label that matches none gives an orange button with "?".
    if (l == "play") text = "スタート", c = rgb(0xe8574f);
    if (l == "ranking") text = "ランキング", c = rgb(0x4a7fd6);
    if (l == "how to play") text = "あそびかた", c = rgb(0x3fb27f);
    if (l == "more apps") text = "ほかのアプリ", c = rgb(0x8e6bd1);
    if (l == "time attack") text = "タイムアタック", c = rgb(0xe8574f);
    if (l == "new app") text = "NEW", c = rgb(0xe8412a);
    const double r = h * 0.45;
    // This darker shape shows below the face as the button's thickness. At h 50 it spans 5 to 48
    // and the face 1 to 43, which leaves an edge of 5 points.
    roundRect(cr, 1, h * 0.08 + 1, w - 2, h * 0.9 - 2, r);
    setColour(cr, darker(c, 0.35));
    cairo_fill(cr);
    roundRect(cr, 1, 1, w - 2, h * 0.84, r);
    shade(cr, c, 0, h * 0.84, 1.5);
    gloss(cr, 1, 1, w - 2, h * 0.84);
    // The text is centred on the face, not on the whole button, and given h less than the width so
    // that it keeps clear of the round ends.
    centredText(cr, text, w / 2, h * 0.43, h * 0.5, w - h, rgb(0xffffff), h * 0.08,
                darker(c, 0.45));
}

// Back (to the title, or from a stage to the select) turns round; the page buttons of the
// stage select, which sit where back would on the other page, are flat triangles of another
// colour, so the two never look alike side by side.
void returnArrow(cairo_t* cr, double cx, double cy, double s) {
    const double r = s * 0.15;
    cairo_move_to(cr, cx + s * 0.2, cy + s * 0.2);
    cairo_line_to(cr, cx + s * 0.2, cy - s * 0.02);
    // The bend starts at the right, where the shaft arrives, and turns anticlockwise to the top,
    // so the line leaves it heading left. For s 100 it goes from (20, -2) to (5, -17) around the
    // middle. The colour is whatever the caller has set.
    cairo_arc_negative(cr, cx + s * 0.2 - r, cy - s * 0.02, r, 0, -M_PI / 2);
    cairo_line_to(cr, cx - s * 0.08, cy - s * 0.02 - r);
    cairo_set_line_width(cr, s * 0.11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The head is centred on the height of the bend's top, so it stays in line with the shaft if
    // the radius changes.
    const double y = cy - s * 0.02 - r;
    cairo_move_to(cr, cx - s * 0.28, y);
    cairo_line_to(cr, cx - s * 0.06, y - s * 0.15);
    cairo_line_to(cr, cx - s * 0.06, y + s * 0.15);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void pageTriangle(cairo_t* cr, double cx, double cy, double s, double dx) {
    // `dx` is 1 or -1 and mirrors the triangle: for 1 the tip is on the right, for -1 on the left.
    cairo_move_to(cr, cx + dx * s * 0.22, cy);
    cairo_line_to(cr, cx - dx * s * 0.14, cy - s * 0.22);
    cairo_line_to(cr, cx - dx * s * 0.14, cy + s * 0.22);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.06);
    // Stroking the outline with round joins before filling gives the triangle soft corners and
    // makes it a little larger.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void iconButton(cairo_t* cr, const std::string& l, double w, double h) {
    const double s = std::min(w, h), cx = w / 2, cy = h / 2;
    Rgb c = rgb(0xf39c32);
    if (l == "close") c = rgb(0xe8574f);
    if (l == "twitter" || l == "tweet") c = rgb(0x1d9bf0);
    if (l == "facebook") c = rgb(0x3b5998);
    if (l == "line") c = rgb(0x06c755);
    if (l == "more apps") c = rgb(0x8e6bd1);
    if (l == "back") c = rgb(0x3fb27f);
    if (has(l, "page")) c = rgb(0xf39c32);
    circle(cr, cx, cy + s * 0.03, s * 0.46);
    setColour(cr, darker(c, 0.35));
    cairo_fill(cr);
    circle(cr, cx, cy - s * 0.02, s * 0.44);
    shade(cr, c, 0, h, std::max(0.8, s * 0.04));
    // White is set after the disc because shading it uses other colours. returnArrow, pageTriangle
    // and the plain fills below rely on it.
    setColour(cr, rgb(0xffffff));
    if (l == "close") {
        cairo_move_to(cr, cx - s * 0.17, cy - s * 0.19);
        cairo_line_to(cr, cx + s * 0.17, cy + s * 0.15);
        cairo_move_to(cr, cx + s * 0.17, cy - s * 0.19);
        cairo_line_to(cr, cx - s * 0.17, cy + s * 0.15);
        cairo_set_line_width(cr, s * 0.1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    } else if (l == "back") {
        returnArrow(cr, cx, cy - s * 0.02, s);
    } else if (l == "prev page" || l == "next page") {
        pageTriangle(cr, cx, cy - s * 0.02, s, l == "next page" ? 1 : -1);
    } else if (l == "more apps") {
        for (int i = 0; i < 4; ++i)
            roundRect(cr, cx - s * 0.2 + (i % 2) * s * 0.22, cy - s * 0.22 + (i / 2) * s * 0.22,
                      s * 0.17, s * 0.17, s * 0.04);
        cairo_fill(cr);
    } else if (l == "facebook") {
        centredText(cr, "f", cx + s * 0.02, cy, s * 0.62, s, rgb(0xffffff));
    } else if (l == "line") {
        ellipse(cr, cx, cy - s * 0.04, s * 0.3, s * 0.23);
        cairo_fill(cr);
        // The letters take the button's own colour, so they look cut out of the white bubble.
        centredText(cr, "LINE", cx, cy - s * 0.04, s * 0.16, s * 0.44, c);
    } else {  // a bird: twitter and the tweet button
        ellipse(cr, cx - s * 0.02, cy + s * 0.02, s * 0.2, s * 0.15);
        circle(cr, cx + s * 0.12, cy - s * 0.1, s * 0.1);
        cairo_fill(cr);
        // Wing and beak are open triangles of two lines each; filling closes them.
        cairo_move_to(cr, cx - s * 0.2, cy - s * 0.02);
        cairo_line_to(cr, cx - s * 0.3, cy - s * 0.16);
        cairo_line_to(cr, cx - s * 0.05, cy - s * 0.02);
        cairo_move_to(cr, cx + s * 0.2, cy - s * 0.12);
        cairo_line_to(cr, cx + s * 0.3, cy - s * 0.08);
        cairo_line_to(cr, cx + s * 0.2, cy - s * 0.04);
        cairo_fill(cr);
    }
}

void caption(cairo_t* cr, const std::string& sheet, const std::string& l, double w, double h) {
    // The sheet's name has to begin with "lv20". The same label on another sheet goes on to the
    // tests below and, if none fits, is written out as it is.
    if (l == "left" && sheet.rfind("lv20", 0) == 0) {
        roundRect(cr, 1, 2, w - 2, h - 4, h * 0.3);
        setColour(cr, rgb(0x000000), 0.45);
        cairo_fill(cr);
        centredText(cr, "のこり", w / 2, h / 2, h * 0.48, w - 6, rgb(0xffe27a));
        return;
    }
    if (has(l, "clear time")) {
        centredText(cr, "クリアタイム", w / 2, h / 2, h * 0.9, w - 4, rgb(0xffe27a), 2,
                    rgb(0x3a2a10));
        return;
    }
    if (has(l, "line 1")) {
        centredText(cr, "すべての勇者を", w / 2, h * 0.27, h * 0.36, w - 4, rgb(0xffffff));
        centredText(cr, "たおした！", w / 2, h * 0.73, h * 0.36, w - 4, rgb(0xffffff));
        return;
    }
    if (has(l, "line 2")) {
        centredText(cr, "あそんでくれてありがとう", w / 2, h / 2, h * 0.6, w - 4, rgb(0xffe27a));
        return;
    }
    if (has(l, "the end")) {
        centredText(cr, "おしまい", w / 2, h / 2, h * 0.6, w - 4, rgb(0xffffff), 3, rgb(0xe8574f));
        return;
    }
    // A label without a wording of its own is shown itself, in lower case.
    centredText(cr, l, w / 2, h / 2, h * 0.6, w - 4, rgb(0xffffff));
}

void updatePicture(cairo_t* cr, double w, double h) {
    roundRect(cr, 2, 2, w - 4, h - 4, 14);
    shade(cr, rgb(0x4a7fd6), 0, h, 2);
    // Indexes count from 0, so these are the heroes of stages 21, 27, 34 and 40. They stand 60
    // points apart, with their feet 6 points above the bottom edge.
    const int shown[] = {20, 26, 33, 39};
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 12 + i * 60, h - 66);
        drawHero(cr, 52, 60, shown[i], {});
        cairo_restore(cr);
    }
    starPath(cr, 40, 24, 14, 6, 5);
    starPath(cr, 216, 20, 10, 4, 5);
    setColour(cr, rgb(0xffe27a));
    cairo_fill(cr);
}

void namePlate(cairo_t* cr, double w, double h) {
    // Translucent, so a machine that reaches up under the plate still shows through it.
    roundRect(cr, 0.5, 1.5, w - 1, h - 3, (h - 3) / 2);
    setColour(cr, rgb(0x1a2038), 0.62);
    cairo_fill_preserve(cr);
    setColour(cr, rgb(0xf4c542), 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void frame(cairo_t* cr, const std::string& l, double w, double h) {
    if (has(l, "darkness")) {
        cairo_rectangle(cr, 0, 0, w, h);
        setColour(cr, rgb(0x000000));
        cairo_fill(cr);
        return;
    }
    if (has(l, "meter")) {
        roundRect(cr, 0.5, 0.5, w - 1, h - 1, h * 0.45);
        flat(cr, rgb(0x2a2e36), std::max(0.5, h * 0.14), rgb(0xdfe3e8));
        return;
    }
    // The bar must be tested before the plain slot, because "slot bar" contains "slot" as well and
    // would otherwise get the small pale frame.
    if (has(l, "slot bar")) {
        roundRect(cr, 0.5, 0.5, w - 1, h - 1, 6);
        flat(cr, rgb(0x3a2a1a), 1, rgb(0xf4c542));
        return;
    }
    if (has(l, "slot")) {
        roundRect(cr, 2, 2, w - 4, h - 4, 4);
        flat(cr, rgb(0xfff8dc), 1, rgb(0xb9a46a));
        return;
    }
    // A dialog's nine-slice: the corners stay within the 16-point caps.
    roundRect(cr, 1.5, 1.5, w - 3, h - 3, std::min(12.0, std::min(w, h) / 3));
    setColour(cr, rgb(0x27345a));
    cairo_fill_preserve(cr);
    setColour(cr, rgb(0xffffff));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void itemSlot(cairo_t* cr, const std::string& l, double w, double h) {
    const bool selected = has(l, "selected");
    // Both states share this shape, so a slot keeps its place and size when it is selected; only
    // the colours and the line's weight change.
    roundRect(cr, 2, 2, w - 4, h - 4, 10);
    setColour(cr, selected ? rgb(0xfff2a0) : rgb(0x1a2038), selected ? 0.5 : 0.45);
    cairo_fill_preserve(cr);
    setColour(cr, selected ? rgb(0xf4c542) : rgb(0xffffff), selected ? 1 : 0.8);
    cairo_set_line_width(cr, selected ? 3.5 : 2);
    cairo_stroke(cr);
}

// Stage 39's window stands with its top left at (88, 392) and puts the cursor's top left at
// (93, 384), (93, 352) and (93, 320): in the picture, a 24-point cursor from x 5 on rows whose
// middles are 20, 52 and 84 points down. Each command sits on its cursor's row, right of it.
constexpr double kCommandRowFirst = 20, kCommandRowStep = 32, kCommandTextLeft = 32;
constexpr double kCommandTextSize = 17;

void commandLines(cairo_t* cr, const std::string* lines, int count, double w) {
    // Text gets the space from 32 to 8 short of the right edge. With w 132 that is 92 points,
    // centred on 78. `lines` must hold at least `count` entries.
    const double textW = w - kCommandTextLeft - 8;
    for (int i = 0; i < count; ++i)
        centredText(cr, lines[i], kCommandTextLeft + textW / 2,
                    kCommandRowFirst + kCommandRowStep * i, kCommandTextSize, textW, rgb(0xffffff));
}

void commandWindow(cairo_t* cr, const std::string& l, double w, double h) {
    roundRect(cr, 1.5, 1.5, w - 3, h - 3, 6);
    flat(cr, rgb(0x101028), 3, rgb(0xffffff));
    if (has(l, "fight")) {
        // The order is the order of the cursor's rows from the top, so it must match what each
        // cursor position stands for.
        const std::string lines[] = {"たたかう", "まほう", "どうぐ"};
        commandLines(cr, lines, 3, w);
    }
}

void commandLine(cairo_t* cr, const std::string& l, double w, double h) {
    // Whatever is neither "attack" nor "spell" becomes the command to flee.
    std::string text = l == "attack" ? "たたかう" : l == "spell" ? "じゅもん" : "にげる";
    cairo_rectangle(cr, 0, 0, w, h);
    setColour(cr, rgb(0x101028));
    cairo_fill(cr);
    // Moving the middle 6 to the right and taking 20 from the width leaves 16 points free on the
    // left and 4 on the right.
    centredText(cr, text, w / 2 + 6, h / 2, h * 0.62, w - 20, rgb(0xffffff));
}

}  // namespace

void drawScreen(cairo_t* cr, Drawing d, const std::string& sheet, const std::string& label,
                double w, double h) {
    const std::string l = lower(label);
    switch (d) {
        case Drawing::Background:
            // The sheet's exact name comes first, then words in the label, so these three sheets
            // keep their picture whatever the label says. Without any match the label's colour
            // makes a plain gradient.
            if (sheet == "howto.png") return drawRules(cr, w, h);
            if (sheet == "title.png") return title(cr, w, h);
            if (sheet == "select_bg.png") return stageSelect(cr, w, h);
            if (has(l, "slot machine")) return slotMachine(cr, w, h);
            if (has(l, "night sky")) return nightTrack(cr, w, h);
            if (has(l, "duel light")) return duelLight(cr, w, h);
            if (has(l, "stage 40")) return field40(cr, w, h);
            if (has(l, "crane")) return craneSky(cr, w, h);
            return genericBackground(cr, label, w, h);
        case Drawing::Wall:
            return wall(cr, sheet, l, w, h);
        case Drawing::Floor:
            return floorPicture(cr, sheet, l, w, h);
        case Drawing::StageTile:
            // The label must have six characters before the number, as in "stage 12", which gives
            // 12. Text that isn't a number there would give 0.
            return stageTile(cr, std::atoi(l.c_str() + 6), w, h);
        case Drawing::LockedTile:
            return lockedTile(cr, w, h);
        case Drawing::TextButton:
            return textButton(cr, l, w, h);
        case Drawing::IconButton:
            return iconButton(cr, l, w, h);
        case Drawing::Caption:
            return caption(cr, sheet, l, w, h);
        case Drawing::Picture:
            return updatePicture(cr, w, h);
        case Drawing::NamePlate:
            return namePlate(cr, w, h);
        case Drawing::Frame:
            return frame(cr, l, w, h);
        case Drawing::ItemSlot:
            return itemSlot(cr, l, w, h);
        case Drawing::CommandWindow:
            return commandWindow(cr, l, w, h);
        case Drawing::CommandLine:
            return commandLine(cr, l, w, h);
        // Kinds of drawing that have no case here draw nothing, so a new kind of screen part needs
        // its own case above.
        default:
            return;
    }
}

}  // namespace art
