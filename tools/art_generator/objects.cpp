// The things in the stages: switches, pots, machines, rocks, effects and the small pictures.
#include <algorithm>
#include <cmath>
#include <string>

#include "drawings.h"

namespace art {
namespace {

double lineFor(double w, double h) {
    return std::clamp(std::min(w, h) * 0.05, 0.6, 2.2);
}

// Materials shared by several drawings, so that a wooden box, a wooden sign and a hammer's handle
// match. Changing one recolours each drawing that uses it, along with the lighter and darker tones
// worked out from it.
const Rgb kMetal = rgb(0x9aa6b2);
const Rgb kWood = rgb(0xb9844a);
const Rgb kStone = rgb(0x8d8a86);
const Rgb kInk = rgb(0x2a2a33);

void generic(cairo_t* cr, const std::string& label, double w, double h) {
    const Rgb c = colourOf(label);
    // The body starts m from the top and ends 1.6 m above the bottom, which leaves a strip for the
    // shadow below it. In a 40 by 40 picture m is 3.2, so the body ends at 34.88 and the shadow is
    // centred at 37.12.
    const double m = std::max(0.5, std::min(w, h) * 0.08);
    const double line = lineFor(w, h);
    groundShadow(cr, w / 2, h - m * 0.9, (w - 2 * m) * 0.45, m * 0.6, 0.25);
    roundRect(cr, m, m, w - 2 * m, h - 2 * m * 1.3, std::min(w, h) * 0.25);
    shade(cr, c, m, h - m, line);
    gloss(cr, m, m, w - 2 * m, h - 2 * m);
    // A small emblem so different things differ in more than colour.
    const uint32_t k = hashOf(label);
    const double cx = w / 2, cy = h / 2 - m * 0.3, r = std::min(w, h) * 0.16;
    // The remainder picks a disc, a five-pointed star or a diamond. Two labels can land on the
    // same emblem and then differ by colour alone. Each case leaves just a path; the shared fill
    // after the switch paints it.
    switch (k % 3) {
        case 0:
            circle(cr, cx, cy, r);
            break;
        case 1:
            starPath(cr, cx, cy, r * 1.2, r * 0.55, 5);
            break;
        default:
            cairo_move_to(cr, cx, cy - r);
            cairo_line_to(cr, cx + r, cy);
            cairo_line_to(cr, cx, cy + r);
            cairo_line_to(cr, cx - r, cy);
            cairo_close_path(cr);
            break;
    }
    setColour(cr, lighter(c, 0.6), 0.9);
    cairo_fill(cr);
}

// Draws a pot whole, cracked or in pieces, going by the words in the lower-case label. The words
// for its state choose the shape, and a separate set of words chooses blue or orange clay, so the
// two choices must be kept in step when a label is added.
void pot(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    const Rgb clay =
        has(l, "object") || has(l, "cracked") || has(l, "burst") ? rgb(0x6fa8dc) : rgb(0xc8723a);
    groundShadow(cr, w / 2, h * 0.93, w * 0.36, h * 0.05);
    // Shards replace the whole pot, so nothing after this block is drawn for them. They start at
    // 0.12, 0.34, 0.56 and 0.78 of the width and are 0.2 wide, which puts the last one's right end
    // at 0.98. Every second one sits 0.08 of the height lower, so the heap does not look like a
    // row.
    if (has(l, "broken") || has(l, "burst")) {
        for (int i = 0; i < 4; ++i) {
            const double x = w * (0.12 + 0.22 * i), y = h * (0.62 + 0.08 * (i % 2));
            cairo_move_to(cr, x, y + h * 0.25);
            cairo_line_to(cr, x + w * 0.08, y);
            cairo_line_to(cr, x + w * 0.2, y + h * 0.1);
            cairo_line_to(cr, x + w * 0.18, y + h * 0.26);
            cairo_close_path(cr);
            shade(cr, clay, y, y + h * 0.26, line);
        }
        return;
    }
    // The body runs clockwise from the neck's left corner and is mirrored about the middle: 0.32
    // answers 0.68, 0.1 answers 0.9. A change to one side needs the same change on the other. The
    // lip comes afterwards because it covers the flat top edge of the neck.
    cairo_move_to(cr, w * 0.32, h * 0.12);
    cairo_line_to(cr, w * 0.68, h * 0.12);
    cairo_curve_to(cr, w * 0.66, h * 0.26, w * 0.95, h * 0.36, w * 0.9, h * 0.62);
    cairo_curve_to(cr, w * 0.86, h * 0.84, w * 0.7, h * 0.92, w * 0.5, h * 0.92);
    cairo_curve_to(cr, w * 0.3, h * 0.92, w * 0.14, h * 0.84, w * 0.1, h * 0.62);
    cairo_curve_to(cr, w * 0.05, h * 0.36, w * 0.34, h * 0.26, w * 0.32, h * 0.12);
    cairo_close_path(cr);
    shade(cr, clay, h * 0.12, h * 0.92, line);
    roundRect(cr, w * 0.26, h * 0.06, w * 0.48, h * 0.09, h * 0.04);
    flat(cr, darker(clay, 0.1), line);
    cairo_move_to(cr, w * 0.16, h * 0.55);
    cairo_curve_to(cr, w * 0.4, h * 0.62, w * 0.6, h * 0.62, w * 0.84, h * 0.55);
    setColour(cr, lighter(clay, 0.4));
    cairo_set_line_width(cr, line * 1.2);
    cairo_stroke(cr);
    // The number of hits becomes the number of cracks, at 0.3, 0.5 and 0.7 of the width. Each
    // further hit adds one to the right and leaves the earlier ones in place, so the pot does not
    // seem to change its cracks between pictures. With no such word the loop adds nothing and the
    // stroke has an empty path.
    const int cracks = has(l, "thrice") ? 3 : has(l, "twice") ? 2 : has(l, "once") ? 1 : 0;
    for (int i = 0; i < cracks; ++i) {
        const double x = w * (0.3 + 0.2 * i);
        cairo_move_to(cr, x, h * 0.3);
        cairo_line_to(cr, x + w * 0.06, h * 0.42);
        cairo_line_to(cr, x - w * 0.04, h * 0.55);
        cairo_line_to(cr, x + w * 0.05, h * 0.7);
    }
    setColour(cr, kInk);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// A wall push switch: a plate with a lamp over a square cap. Up, the cap stands out of the
// plate on its side; pressed ("down"), it is pushed in flush, darker, and the lamp lights.
Rgb switchColour(const std::string& l) {
    // The first matching word wins, and a switch with no side named is blue. The marks L, M and R
    // on the notes drawn by hint use the same red, yellow and light blue as literal values, so a
    // change here has to be made there too.
    return has(l, "left")     ? rgb(0xe8574f)
           : has(l, "middle") ? rgb(0xf4c542)
           : has(l, "right")  ? rgb(0x35a7c9)
                              : rgb(0x4a7fd6);
}

// Draws the cap alone; toggle supplies the plate and the lamp. The dark recess is one line wider
// than the cap all round and stays put in both states, so the cap appears to move in and out of a
// fixed opening.
void switchCap(cairo_t* cr, Rgb body, bool pressed, double w, double h, double line) {
    // The side length follows the width while the position follows the height. At 50 by 50 the cap
    // is 28 wide, starts at 11 across and rests at 16 down, and depth is 3.
    const double size = w * 0.56, x = (w - size) / 2, restY = h * 0.6 - size / 2;
    const double depth = h * 0.06;
    roundRect(cr, x - line, restY - line, size + 2 * line, size + 2 * line, w * 0.12);
    setColour(cr, rgb(0x3a3f48));
    cairo_fill(cr);
    if (pressed) {
        roundRect(cr, x, restY, size, size, w * 0.1);
        shade(cr, darker(body, 0.35), restY, restY + size, line);
        // A dark band over the top fifth or so of the sunken cap reads as the shadow of the
        // plate's edge, which is what makes it look pushed in rather than merely darker.
        roundRect(cr, x + line, restY + line, size - 2 * line, size * 0.22, w * 0.06);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
        return;
    }
    // The cap's side goes first and its face on top, raised by depth. At 50 by 50 the side ends at
    // 44 and the face at 41, so a 3 point strip of the darker side stays in view below the face
    // and gives the cap its thickness.
    roundRect(cr, x, restY - depth + size * 0.3, size, size * 0.7 + depth, w * 0.1);
    setColour(cr, darker(body, 0.45));
    cairo_fill(cr);
    roundRect(cr, x, restY - depth, size, size, w * 0.1);
    shade(cr, body, restY - depth, restY - depth + size, line);
    gloss(cr, x, restY - depth, size, size);
}

// Any label without "down" is drawn up. The lamp comes after the cap because the two can overlap:
// in a square picture the raised cap starts at 0.26 of the height and the lamp reaches down to
// 0.28.
void toggle(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    const bool down = has(l, "down");
    roundRect(cr, w * 0.1, h * 0.08, w * 0.8, h * 0.84, w * 0.2);
    shade(cr, rgb(0xdfe3e8), h * 0.08, h * 0.92, line);
    switchCap(cr, switchColour(l), down, w, h, line);
    circle(cr, w / 2, h * 0.2, w * 0.08);
    setColour(cr, down ? rgb(0x7cf06a) : rgb(0x556055));
    cairo_fill(cr);
    // The halo has twice the lamp's radius and is mostly transparent, so it can be laid over the
    // lit lamp and the plate without hiding them.
    if (down) {
        circle(cr, w / 2, h * 0.2, w * 0.16);
        cairo_set_source_rgba(cr, 0.5, 1, 0.45, 0.35);
        cairo_fill(cr);
    }
}

void lever(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    const bool down = has(l, "down");
    roundRect(cr, w * 0.05, h * 0.62, w * 0.9, h * 0.34, h * 0.1);
    shade(cr, kMetal, h * 0.62, h * 0.96, line);
    // The stick turns about a point inside the base, at 0.7 of the height. The angle is measured
    // from straight up, so a positive one leans right ("down") and a negative one leans left. At
    // 40 by 40 the stick is 20 long and a pulled lever's knob lands near 35.7 across and 15.6
    // down.
    const double ax = w * 0.5, ay = h * 0.7;
    const double angle = down ? 0.9 : -0.9;
    // The length is limited by the height as well as the width, so a wide, low picture does not
    // push the knob out through the top.
    const double len = std::min(w, h * 1.6) * 0.5;
    const double tx = ax + std::sin(angle) * len, ty = ay - std::cos(angle) * len;
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, tx, ty);
    setColour(cr, rgb(0x5a6068));
    cairo_set_line_width(cr, std::max(1.0, w * 0.08));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    circle(cr, tx, ty, std::min(w, h) * 0.16);
    shade(cr, rgb(0xe8574f), ty - h * 0.16, ty + h * 0.16, line);
}

void lamp(cairo_t* cr, const std::string& l, double w, double h) {
    // The words for off win over the words for on, and a label with neither is drawn unlit.
    const bool lit = (has(l, "lit") || has(l, "on")) && !has(l, "dark") && !has(l, "off");
    const double r = std::min(w, h) / 2;
    if (lit) {
        // The glow goes from near white in the middle through yellow to orange at the rim. The
        // context holds its own reference to the pattern once it is set as the source, but this
        // function still owns the one it created and must destroy it.
        cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 0.85, 0.2, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.6, 0.1, 0.9);
        circle(cr, w / 2, h / 2, r * 0.95);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    } else {
        circle(cr, w / 2, h / 2, r * 0.88);
        flat(cr, rgb(0x50545c), std::max(0.5, r * 0.18), rgb(0x2a2c30));
        circle(cr, w / 2 - r * 0.3, h / 2 - r * 0.3, r * 0.22);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    }
}

// The five pictures of stage 25's switches: a circle, a triangle, a square, a star, a heart.
void symbol(cairo_t* cr, int n, double cx, double cy, double r) {
    // The colours are in the same order as the cases below, so both must be reordered together. A
    // number from 5 up starts over: 7 gives the square, as 2 does. The number must not be
    // negative, since it also indexes this table. Picture switches and the stage 25 notes both
    // draw through here, which keeps a note's picture equal to the switch it stands for.
    static const uint32_t kColours[] = {0xe8574f, 0x3fb27f, 0x4a7fd6, 0xf4c542, 0xd866a8};
    switch (n % 5) {
        case 0:
            circle(cr, cx, cy, r * 0.8);
            break;
        case 1:
            cairo_move_to(cr, cx, cy - r * 0.85);
            cairo_line_to(cr, cx + r * 0.9, cy + r * 0.7);
            cairo_line_to(cr, cx - r * 0.9, cy + r * 0.7);
            cairo_close_path(cr);
            break;
        case 2:
            cairo_rectangle(cr, cx - r * 0.7, cy - r * 0.7, r * 1.4, r * 1.4);
            break;
        case 3:
            starPath(cr, cx, cy + r * 0.08, r * 0.95, r * 0.42, 5);
            break;
        default:
            cairo_move_to(cr, cx, cy + r * 0.8);
            cairo_curve_to(cr, cx - r * 1.3, cy - r * 0.1, cx - r * 0.5, cy - r * 1.1, cx,
                           cy - r * 0.35);
            cairo_curve_to(cr, cx + r * 0.5, cy - r * 1.1, cx + r * 1.3, cy - r * 0.1, cx,
                           cy + r * 0.8);
            cairo_close_path(cr);
            break;
    }
    flat(cr, rgb(kColours[n % 5]), std::max(0.5, r * 0.12));
}

// A push button on a base: raised with a shadow, or pressed in, darker and flush with its base.
void button(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    // Three words mean the same pressed state, since the labels of different stages name it
    // differently. The first match in the colour chain below wins, so a digit counts before
    // "light", "action" or "round".
    const bool pressed = has(l, "pressed") || has(l, "held") || has(l, "down");
    Rgb c = has(l, "1")        ? rgb(0xe8574f)
            : has(l, "2")      ? rgb(0x3fb27f)
            : has(l, "3")      ? rgb(0x4a7fd6)
            : has(l, "light")  ? rgb(0xf4c542)
            : has(l, "action") ? rgb(0xe8574f)
            : has(l, "round")  ? rgb(0xf39c32)
                               : rgb(0xe8574f);
    // This comes after the chain so that it replaces whatever colour the chain chose for a label
    // with "+1".
    if (has(l, "+1")) c = rgb(0x4a7fd6);
    // A label that is a single digit and nothing else is a picture switch. It returns here and
    // takes neither the colour nor the pressed state worked out above.
    if (l.size() == 1 && l[0] >= '0' && l[0] <= '9') {
        // A picture switch: a light panel on a base showing its picture.
        roundRect(cr, w * 0.04, h * 0.08, w * 0.92, h * 0.88, w * 0.18);
        shade(cr, rgb(0x6a7078), 0, h, line);
        roundRect(cr, w * 0.14, h * 0.14, w * 0.72, h * 0.66, w * 0.12);
        shade(cr, rgb(0xf6f3e8), h * 0.14, h * 0.8, line);
        symbol(cr, l[0] - '0', w / 2, h * 0.47, std::min(w, h) * 0.24);
        return;
    }
    // A picture whose sides differ by less than 2 points is treated as round even if its label
    // does not say so. 30 by 31 gives a round button, 30 by 32 a flat one on a plate.
    const bool round = has(l, "round") || has(l, "action") || std::fabs(w - h) < 2;
    if (round) {
        // The radius leaves room for the base, which sits 0.12 of a radius lower than the middle.
        // At 50 by 50 the radius is 22 and the base ends at 49.64, just inside the picture. The
        // raised cap is lifted by 0.16 of a radius, and pressing drops it back to the middle.
        const double r = std::min(w, h) * 0.44;
        const double cx = w / 2, cy = h / 2;
        circle(cr, cx, cy + r * 0.12, r);
        flat(cr, rgb(0x4a4f58), line);
        const double lift = pressed ? 0 : r * 0.16;
        circle(cr, cx, cy - lift, r * 0.82);
        shade(cr, pressed ? darker(c, 0.3) : c, cy - lift - r, cy - lift + r, line);
        if (!pressed) gloss(cr, cx - r * 0.8, cy - lift - r * 0.8, r * 1.6, r * 1.6);
        return;
    }
    // Base plate at the bottom, the cap above it.
    roundRect(cr, w * 0.04, h * 0.62, w * 0.92, h * 0.34, w * 0.16);
    shade(cr, rgb(0x6a7078), h * 0.62, h * 0.96, line);
    // Pressing lowers the cap's top and leaves its foot where it is, behind the front of the base
    // plate's area. At a height of 50 the top moves from 10 to 25 while the foot stays at 37, so
    // the cap gets shorter instead of sliding down over the plate.
    const double capTop = pressed ? h * 0.5 : h * 0.2;
    const double capBottom = h * 0.74;
    roundRect(cr, w * 0.14, capTop, w * 0.72, capBottom - capTop, w * 0.22);
    shade(cr, pressed ? darker(c, 0.35) : c, capTop, capBottom, line);
    if (!pressed) {
        roundRect(cr, w * 0.14, capBottom - h * 0.1, w * 0.72, h * 0.1, w * 0.1);
        setColour(cr, darker(c, 0.3));
        cairo_fill(cr);
        gloss(cr, w * 0.14, capTop, w * 0.72, capBottom - capTop);
    }
    // Round buttons and picture switches have returned before this point, so the mark and the
    // small light below are for buttons on a plate.
    if (has(l, "+1")) {
        // The game shows the count on the cap; the base carries a small "up" mark.
        arrow(cr, w / 2, h * 0.84, h * 0.12, w * 0.3, 0, -1);
        setColour(cr, rgb(0xffffff));
        cairo_fill(cr);
    }
    if (has(l, "light")) {
        // The light is centred between the cap's top and foot, so it moves down with a pressed
        // cap: from 0.47 of the height to 0.62. It also dims then.
        circle(cr, w / 2, (capTop + capBottom) / 2, w * 0.14);
        setColour(cr, pressed ? rgb(0x806a2a) : rgb(0xfffbe0));
        cairo_fill(cr);
    }
}

void directionButton(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    roundRect(cr, w * 0.06, h * 0.06, w * 0.88, h * 0.88, std::min(w, h) * 0.25);
    shade(cr, rgb(0x4a4f5a), 0, h, line);
    // The label must be exactly one of the four words. With any other label both parts of the
    // direction stay zero, the three corners fall on one point and just the plate shows.
    double dx = 0, dy = 0;
    if (l == "up") dy = -1;
    if (l == "down") dy = 1;
    if (l == "left") dx = -1;
    if (l == "right") dx = 1;
    // The triangle is built from the direction and the vector at right angles to it, so one
    // formula serves all four ways. For "right" at 40 by 40 the size is 20, the tip is at 30, 20
    // and the two rear corners are at 13, 29 and 13, 11.
    const double s = std::min(w, h) * 0.5;
    cairo_move_to(cr, w / 2 + dx * s * 0.5, h / 2 + dy * s * 0.5);
    cairo_line_to(cr, w / 2 - dx * s * 0.35 - dy * s * 0.45, h / 2 - dy * s * 0.35 + dx * s * 0.45);
    cairo_line_to(cr, w / 2 - dx * s * 0.35 + dy * s * 0.45, h / 2 - dy * s * 0.35 - dx * s * 0.45);
    cairo_close_path(cr);
    setColour(cr, rgb(0xf2f2f2));
    cairo_fill(cr);
}

// Stage 23 shows each dial's digit 3 points left of and 7 above the dial's middle: in the
// picture, centred 17 points in and 17 down. The window is there; right of it the edge of the
// number wheel, and below it the arrow of the turn a tap gives.
constexpr double kDialWindowX = 17, kDialWindowY = 17, kDialWindowSize = 22;

// Draws a strip a fixed 6 points wide with a groove every 3 points. From dial it runs from 7 to 27
// down, which gives six grooves, at 10, 13, 16, 19, 22 and 25. The limit of one point before the
// bottom keeps a groove off the strip's end.
void dialWheelEdge(cairo_t* cr, double x, double top, double bottom, double line) {
    roundRect(cr, x, top, 6, bottom - top, 2);
    shade(cr, rgb(0xb8bec6), top, bottom, line * 0.7);
    for (double y = top + 3; y < bottom - 1; y += 3) {
        cairo_move_to(cr, x + 1, y);
        cairo_line_to(cr, x + 5, y);
    }
    setColour(cr, rgb(0x5a6068));
    cairo_set_line_width(cr, line * 0.6);
    cairo_stroke(cr);
}

void turnArrow(cairo_t* cr, double cx, double cy, double r, double line) {
    // Angles grow clockwise on the screen, so this half turn runs from just below the right end,
    // through the bottom, to just above the left end. The head is put on the right end and points
    // up, which makes the turn read as anticlockwise.
    cairo_arc(cr, cx, cy, r, M_PI * 0.15, M_PI * 1.15);
    setColour(cr, rgb(0xf4c542));
    cairo_set_line_width(cr, line * 1.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    arrow(cr, cx + r * std::cos(M_PI * 0.15), cy + r * std::sin(M_PI * 0.15) - r * 0.35, r * 0.9,
          r * 0.9, 0, -1);
    // The colour set for the arc is still in force here, so the head comes out in the same yellow.
    cairo_fill(cr);
}

// The plate and the arrow scale with the picture, but the window and the wheel's edge are at fixed
// points because the game puts the digit at a fixed place. The wheel's edge ends 36 points across,
// so the picture has to be about 38 wide or more for the plate to hold it.
void dial(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
    roundRect(cr, w * 0.05, h * 0.04, w * 0.9, h * 0.92, w * 0.18);
    shade(cr, rgb(0x6a7078), 0, h, line);
    const double half = kDialWindowSize / 2;
    roundRect(cr, kDialWindowX - half, kDialWindowY - half, kDialWindowSize, kDialWindowSize, 3);
    flat(cr, rgb(0xf6f3e8), line * 0.7, rgb(0x30343a));
    dialWheelEdge(cr, kDialWindowX + half + 2, kDialWindowY - half + 1, kDialWindowY + half - 1,
                  line);
    turnArrow(cr, w * 0.5, h * 0.78, h * 0.09, line);
}

void reelSymbol(cairo_t* cr, const std::string& l, double w, double h) {
    // The ground covers the whole rectangle in the same off-white as the plain reel strip in
    // drawObject. If one is changed without the other, each symbol shows as a box on its reel.
    setColour(cr, rgb(0xfbfaf4));
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    const double s = std::min(w, h);
    const double cx = w / 2, cy = h / 2;
    const double line = std::max(0.5, s * 0.06);
    // The first character alone chooses the symbol. An empty label is read as '0', which has no
    // case of its own and so gives the melon, like any other character not listed.
    switch (l.empty() ? '0' : l[0]) {
        case '7':
            centredText(cr, "7", cx, cy, s * 1.0, w * 0.9, rgb(0xe02b2b), line, rgb(0x7a1010));
            break;
        case '1':  // cherries
            // Both stems start inside the place where the cherries go and meet at the top right.
            // They are stroked first so that the fruit covers their lower ends.
            cairo_move_to(cr, cx - s * 0.18, cy + s * 0.1);
            cairo_curve_to(cr, cx - s * 0.1, cy - s * 0.2, cx, cy - s * 0.3, cx + s * 0.15,
                           cy - s * 0.35);
            cairo_move_to(cr, cx + s * 0.18, cy + s * 0.12);
            cairo_line_to(cr, cx + s * 0.15, cy - s * 0.35);
            setColour(cr, rgb(0x3f8a3a));
            cairo_set_line_width(cr, line);
            cairo_stroke(cr);
            circle(cr, cx - s * 0.18, cy + s * 0.18, s * 0.17);
            circle(cr, cx + s * 0.18, cy + s * 0.2, s * 0.17);
            flat(cr, rgb(0xd8202a), line * 0.6);
            break;
        case '2':  // bell
            cairo_move_to(cr, cx - s * 0.34, cy + s * 0.25);
            cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.4, cx + s * 0.3, cy - s * 0.4,
                           cx + s * 0.34, cy + s * 0.25);
            cairo_close_path(cr);
            flat(cr, rgb(0xf4c542), line * 0.6);
            circle(cr, cx, cy + s * 0.3, s * 0.08);
            setColour(cr, rgb(0xb88a1a));
            cairo_fill(cr);
            break;
        case '3':  // bar
            roundRect(cr, cx - s * 0.4, cy - s * 0.18, s * 0.8, s * 0.36, s * 0.08);
            flat(cr, rgb(0x303040), line * 0.6);
            roundRect(cr, cx - s * 0.32, cy - s * 0.06, s * 0.64, s * 0.12, s * 0.04);
            setColour(cr, rgb(0xf4c542));
            cairo_fill(cr);
            break;
        case '4':  // star
            starPath(cr, cx, cy, s * 0.42, s * 0.18, 5);
            flat(cr, rgb(0xf4a020), line * 0.6);
            break;
        default:  // melon
            circle(cr, cx, cy, s * 0.36);
            flat(cr, rgb(0x4fb24a), line * 0.6);
            cairo_move_to(cr, cx, cy - s * 0.34);
            cairo_line_to(cr, cx, cy + s * 0.34);
            cairo_move_to(cr, cx - s * 0.2, cy - s * 0.28);
            cairo_line_to(cr, cx - s * 0.2, cy + s * 0.28);
            cairo_move_to(cr, cx + s * 0.2, cy - s * 0.28);
            cairo_line_to(cr, cx + s * 0.2, cy + s * 0.28);
            setColour(cr, rgb(0x2a6a2a));
            cairo_set_line_width(cr, line * 0.6);
            cairo_stroke(cr);
            break;
    }
}

// Draws either a bare length of shaft, with a rung at every 0.12 of the height, or the whole
// press: a column, a striped head and two rivets.
void press(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    if (has(l, "shaft")) {
        roundRect(cr, w * 0.25, 0, w * 0.5, h, w * 0.08);
        shade(cr, rgb(0x7d8894), 0, h, line);
        for (double y = h * 0.1; y < h; y += h * 0.12) {
            cairo_move_to(cr, w * 0.27, y);
            cairo_line_to(cr, w * 0.73, y);
        }
        setColour(cr, rgb(0x5a646e));
        cairo_set_line_width(cr, line * 0.5);
        cairo_stroke(cr);
        return;
    }
    // A column from the top with a heavy striped head at the bottom.
    const double headTop = h - std::min(h * 0.45, w * 0.7);
    roundRect(cr, w * 0.36, 0, w * 0.28, headTop + line, w * 0.04);
    shade(cr, rgb(0x7d8894), 0, headTop, line);
    roundRect(cr, w * 0.04, headTop, w * 0.92, h - headTop - line / 2, w * 0.08);
    shade(cr, rgb(0x5f6b78), headTop, h, line);
    const double band = (h - headTop) * 0.22;
    // The warning stripes are cut to the rounded band by a clip. The preserving form keeps the
    // band's path, so the next fill can paint it yellow. The matching restore lifts the clip;
    // without it the rivets, which lie above the band, would not appear.
    cairo_save(cr);
    roundRect(cr, w * 0.04, h - band - line, w * 0.92, band, w * 0.04);
    cairo_clip_preserve(cr);
    setColour(cr, rgb(0xf4c542));
    cairo_fill(cr);
    // Each stripe leans right by one band height from bottom to top, so the loop starts one band
    // left of the picture to cover the corner there. Stripes are 0.6 of a band wide and come every
    // 1.2, which makes black and yellow equal.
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
    for (double x : {w * 0.14, w * 0.86}) {
        circle(cr, x, headTop + (h - headTop) * 0.2, std::min(w, h) * 0.03);
        setColour(cr, rgb(0xc8d0d8));
        cairo_fill(cr);
    }
}

void rock(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    // A chip or fragment is an angular shape with five corners; anything else is a rounded rock
    // with a highlight and cracks. Both continue from the same starting point at the lower left,
    // and the shared close and shade finish whichever outline was built.
    const bool piece = has(l, "chip") || has(l, "fragment");
    const Rgb c = has(l, "boulder") ? rgb(0x9a8a78) : kStone;
    const double m = std::min(w, h) * 0.06;
    cairo_move_to(cr, w * 0.2, h - m);
    if (piece) {
        cairo_line_to(cr, m, h * 0.55);
        cairo_line_to(cr, w * 0.35, m);
        cairo_line_to(cr, w - m, h * 0.3);
        cairo_line_to(cr, w * 0.8, h - m);
    } else {
        cairo_curve_to(cr, m, h * 0.95, m, h * 0.45, w * 0.2, h * 0.3);
        cairo_curve_to(cr, w * 0.3, h * 0.08, w * 0.65, m, w * 0.8, h * 0.22);
        cairo_curve_to(cr, w - m, h * 0.35, w - m, h * 0.85, w * 0.82, h - m);
    }
    cairo_close_path(cr);
    shade(cr, c, 0, h, line);
    // The light patch and the cracks are placed for the rounded outline, so the small angular
    // pieces go without them.
    if (!piece) {
        ellipse(cr, w * 0.36, h * 0.3, w * 0.12, h * 0.06);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
        cairo_fill(cr);
        cairo_move_to(cr, w * 0.55, h * 0.45);
        cairo_line_to(cr, w * 0.62, h * 0.58);
        cairo_line_to(cr, w * 0.58, h * 0.7);
        cairo_move_to(cr, w * 0.3, h * 0.62);
        cairo_line_to(cr, w * 0.4, h * 0.7);
        setColour(cr, darker(c, 0.45));
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    }
}

void shadow(cairo_t* cr, double w, double h) {
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 0, 0, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_save(cr);
    cairo_translate(cr, 0, h / 2);
    cairo_scale(cr, 1, h / w);
    cairo_translate(cr, 0, -h / 2 * w / h + h / 2 * 0);
    cairo_restore(cr);
    ellipse(cr, w / 2, h / 2, w * 0.48, h * 0.45);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void monster(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    // The colour tells the monsters' speeds apart, with violet for a label that names no speed.
    // The same colour, darkened, draws the mouth.
    const Rgb c = has(l, "slow")      ? rgb(0x6cc04a)
                  : has(l, "fastest") ? rgb(0xe8574f)
                  : has(l, "quick")   ? rgb(0x35a7c9)
                                      : rgb(0x8e6bd1);
    groundShadow(cr, w / 2, h * 0.93, w * 0.4, h * 0.05);
    cairo_move_to(cr, w * 0.08, h * 0.9);
    cairo_curve_to(cr, w * 0.02, h * 0.3, w * 0.3, h * 0.1, w * 0.5, h * 0.1);
    cairo_curve_to(cr, w * 0.7, h * 0.1, w * 0.98, h * 0.3, w * 0.92, h * 0.9);
    // The lower hem is four bumps drawn from right to left, continuing the outline from 0.92 of
    // the width. Each is 0.21 wide, so four of them end at 0.08, where the outline began. The
    // number of bumps and their width must be changed together or the body closes with a slanted
    // edge.
    for (int i = 0; i < 4; ++i) {
        const double x0 = w * (0.92 - 0.21 * i);
        cairo_curve_to(cr, x0 - w * 0.04, h * 0.82, x0 - w * 0.16, h * 0.82, x0 - w * 0.21,
                       h * 0.9);
    }
    cairo_close_path(cr);
    shade(cr, c, h * 0.1, h * 0.9, line);
    for (int side = -1; side <= 1; side += 2) {
        circle(cr, w / 2 + side * w * 0.16, h * 0.42, std::min(w, h) * 0.12);
        flat(cr, rgb(0xffffff), line * 0.5, rgb(0x2a2a2a));
        // The pupils sit a little nearer the middle and lower than the whites, at 0.14 against
        // 0.16 of the width, which makes the monster look down and inward at the player.
        circle(cr, w / 2 + side * w * 0.14, h * 0.44, std::min(w, h) * 0.055);
        setColour(cr, rgb(0x1a1a1a));
        cairo_fill(cr);
    }
    cairo_move_to(cr, w * 0.36, h * 0.64);
    cairo_line_to(cr, w * 0.42, h * 0.72);
    cairo_line_to(cr, w * 0.5, h * 0.64);
    cairo_line_to(cr, w * 0.58, h * 0.72);
    cairo_line_to(cr, w * 0.64, h * 0.64);
    setColour(cr, darker(c, 0.6));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, w / 2 + side * w * 0.2, h * 0.18);
        cairo_line_to(cr, w / 2 + side * w * 0.3, h * 0.02);
        cairo_line_to(cr, w / 2 + side * w * 0.34, h * 0.22);
        cairo_close_path(cr);
        flat(cr, rgb(0xf6efd8), line * 0.6);
    }
}

void claw(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    // "half" is tested before "open" so that a label with both words gives the middle position. A
    // label with neither word is a closed claw.
    const double open = has(l, "half") ? 0.5 : has(l, "open") ? 1.0 : 0.0;
    roundRect(cr, w * 0.3, 0, w * 0.4, h * 0.32, w * 0.06);
    shade(cr, rgb(0xe8574f), 0, h * 0.32, line);
    circle(cr, w / 2, h * 0.34, w * 0.07);
    flat(cr, kMetal, line);
    for (int side = -1; side <= 1; side += 2) {
        // Each arm is drawn from its own joint as the origin. The save and restore around it keep
        // the first arm's shift and turn from adding to the second's.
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

// Two strands with a narrow gap, running from edge to edge. Nothing changes along the height, so
// lengths placed end to end join without a seam. The strokes are 0.14 of the width, or one point
// in a picture narrower than about 7.
void cable(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, w * (0.42 + 0.16 * i), 0);
        cairo_line_to(cr, w * (0.42 + 0.16 * i), h);
    }
    setColour(cr, rgb(0x4a4f58));
    cairo_set_line_width(cr, std::max(1.0, w * 0.14));
    cairo_stroke(cr);
}

void weight(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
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

// The stages lay a trap door or a hole with its bottom edge on the floor's top edge, and a
// falling hero drops behind the floor there. So the hole is drawn as its far half, cut by the
// rectangle's bottom edge: the floor's edge in front of it is the hole's front lip, and the hero
// vanishes into the hole instead of sliding down in front of its rim.
void floorHolePath(cairo_t* cr, double w, double h, double inset) {
    // The inset pulls the outline in on the sides and at the top while the cut stays on the bottom
    // edge. It must be smaller than half the width and than 0.62 of the height, because a scale of
    // zero puts the cairo context into an error state. At 40 by 20 without an inset the hole is 40
    // wide and 12.4 high.
    const double rx = w / 2 - inset, ry = h * 0.62 - inset;
    // A unit half circle is stretched into the half oval. The path keeps its place when the scale
    // is undone, and undoing it here means that a later stroke has an even width instead of being
    // stretched with the shape.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h);
    cairo_scale(cr, rx, ry);
    // Starts the arc on its own, so that no straight line is drawn to it from wherever an earlier
    // path ended.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Looking down into the hole: the far wall catches the light in a crescent under the rim, the
// depth below it is black.
void floorHoleInside(cairo_t* cr, double w, double h, double inset, Rgb wall) {
    // The whole opening is first filled nearly black; the lit wall is then laid over its upper
    // part. The same inset must be used for the fill and the clip below, or a dark or bright
    // fringe would show along the rim.
    floorHolePath(cr, w, h, inset);
    setColour(cr, rgb(0x070605));
    cairo_fill(cr);
    const double rx = w / 2 - inset, ry = h * 0.62 - inset;
    cairo_save(cr);
    floorHolePath(cr, w, h, inset);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_translate(cr, w / 2, h);
    // From here the origin is the middle of the bottom edge, so the oval's radii can be used
    // directly as coordinates and heights are negative.
    cairo_move_to(cr, -rx, 0);
    // The crescent is the space between two half ovals: the outer runs left to right over the top,
    // the inner comes back right to left at 0.9 of the width and 0.55 of the height. Each has its
    // own scale, so each is wrapped in a save and restore. Where the hole is 10 high, the wall is
    // 4.5 deep in the middle.
    cairo_save(cr);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_scale(cr, rx * 0.9, ry * 0.55);
    cairo_arc_negative(cr, 0, 0, 1, 2 * M_PI, M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
    // The gradient is given in the shifted coordinates, from the rim at the top down to 0.4 of the
    // hole's height, so it must be set and used before the last restore.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -ry, 0, -ry * 0.4);
    cairo_pattern_add_color_stop_rgb(g, 0, wall.r, wall.g, wall.b);
    const Rgb deep = darker(wall, 0.7);
    cairo_pattern_add_color_stop_rgb(g, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void floorHoleRim(cairo_t* cr, double w, double h, double line, Rgb rim) {
    // The outline is drawn half a line inside the hole's full size, so the stroke, which spreads
    // to both sides of its path, does not go over the picture's sides. The callers then open the
    // hole with an inset of a full line, which leaves the inner part of the rim showing.
    floorHolePath(cr, w, h, line / 2);
    flat(cr, rim, line, darker(rim, 0.5));
}

// The lid lifted on its hinge at the back, showing its underside.
void liftedLid(cairo_t* cr, double w, double h, double line) {
    // The two lower corners follow the hole's far edge. Leaving the inset aside, that edge is at
    // about 0.57 of the height where the left corner is at 0.62, and at 0.38 where the right one
    // is at 0.4. If the hole's height of 0.62 changes, these corners need to move with it.
    cairo_move_to(cr, w * 0.14, h * 0.62);
    cairo_line_to(cr, w * 0.2, h * 0.04);
    cairo_line_to(cr, w * 0.46, h * 0.02);
    cairo_line_to(cr, w * 0.48, h * 0.4);
    cairo_close_path(cr);
    shade(cr, darker(kWood, 0.15), 0, h * 0.6, line);
}

// A shut lid is an oval lying flat under the hero's feet.
void shutLid(cairo_t* cr, double w, double h, double line, Rgb lid, bool planks) {
    // Two ovals make the lid's thickness: the dark one reaches down to 0.94 of the height, the lit
    // one on top of it to 0.86, and the crescent left between them is the lid's front edge.
    ellipse(cr, w / 2, h * 0.6, w * 0.48, h * 0.34);
    flat(cr, darker(lid, 0.55), line, darker(lid, 0.7));
    ellipse(cr, w / 2, h * 0.56, w * 0.44, h * 0.3);
    shade(cr, lid, h * 0.26, h * 0.86, line);
    if (!planks) return;
    // The outer seams are 0.15 of the width from the middle, where the lid's face spans about 0.28
    // to 0.84 of the height. Running them from 0.3 to 0.82 keeps them on the face.
    for (double x : {w * 0.35, w * 0.5, w * 0.65}) {
        cairo_move_to(cr, x, h * 0.3);
        cairo_line_to(cr, x, h * 0.82);
    }
    setColour(cr, darker(lid, 0.35));
    cairo_set_line_width(cr, line * 0.7);
    cairo_stroke(cr);
}

// A trap door is shut unless its label says "open", the reverse of a pit, which is open unless it
// says "closed". The order matters when open: the rim first, the inside over it, and the lid last
// because it stands in front of the far rim.
void trapdoor(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    if (!has(l, "open")) return shutLid(cr, w, h, line, kWood, true);
    // Twice the usual line is used for both calls, so the rim and the opening agree. At 40 by 20
    // the usual line is 1, the rim's path is inset by 1 and the opening by 2.
    floorHoleRim(cr, w, h, line * 2, rgb(0x3a2c22));
    floorHoleInside(cr, w, h, line * 2, rgb(0x8a6a4a));
    liftedLid(cr, w, h, line);
}

// The same half hole and shut lid as a trap door, in the colour of earth, without planks and
// without a lid standing open.
void pitAtTheFloorsEdge(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    if (has(l, "closed")) return shutLid(cr, w, h, line, rgb(0x9a8a70), false);
    floorHoleRim(cr, w, h, line * 2, rgb(0x8a7a62));
    floorHoleInside(cr, w, h, line * 2, rgb(0x8a7a62));
}

void pit(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    // A label with "floor" is for a pit whose rectangle ends at the floor's edge, so it gets the
    // hole cut off by that edge. The others are drawn as a complete oval lying within the picture.
    if (has(l, "floor")) return pitAtTheFloorsEdge(cr, l, w, h);
    if (has(l, "closed")) {
        ellipse(cr, w / 2, h * 0.6, w * 0.46, h * 0.3);
        shade(cr, rgb(0x9a8a70), h * 0.3, h * 0.9, line);
        return;
    }
    ellipse(cr, w / 2, h * 0.58, w * 0.47, h * 0.36);
    flat(cr, rgb(0x5a4a3a), line, rgb(0x2a2018));
    // The dark inside is centred lower than the rim, at 0.62 against 0.58 of the height. That
    // leaves 0.12 of rim at the back and 0.04 at the front, as if seen from above and in front.
    ellipse(cr, w / 2, h * 0.62, w * 0.4, h * 0.28);
    setColour(cr, rgb(0x0e0c0a));
    cairo_fill(cr);
}

void box(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    const bool open = has(l, "open");
    // The body's foot is at 0.93 of the height either way. An open box starts lower, at 0.32
    // instead of 0.14, to make room in the picture for its raised lid.
    const double top = open ? h * 0.32 : h * 0.14;
    groundShadow(cr, w / 2, h * 0.95, w * 0.44, h * 0.04);
    roundRect(cr, w * 0.06, top, w * 0.88, h * 0.93 - top, w * 0.06);
    shade(cr, kWood, top, h * 0.93, line);
    // The frame and the brace are placed from top, so they shrink with an open box. The frame ends
    // at 0.85 of the height, which is why its own height has top and the margin taken off.
    cairo_rectangle(cr, w * 0.14, top + h * 0.08, w * 0.72, h * 0.85 - top - h * 0.08);
    setColour(cr, darker(kWood, 0.3));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.14, top + h * 0.08);
    cairo_line_to(cr, w * 0.86, h * 0.85);
    // The colour and line width set for the frame still hold, so the brace matches it.
    cairo_stroke(cr);
    if (open) {
        cairo_move_to(cr, w * 0.06, top);
        cairo_line_to(cr, w * 0.2, h * 0.04);
        cairo_line_to(cr, w * 0.9, h * 0.1);
        cairo_line_to(cr, w * 0.94, top);
        cairo_close_path(cr);
        shade(cr, lighter(kWood, 0.1), 0, top, line);
    }
}

void barrel(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    // "rim" asks for the barrel's mouth seen from above, a dark oval in a wooden ring, and nothing
    // of the body.
    if (has(l, "rim")) {
        ellipse(cr, w / 2, h / 2, w * 0.48, h * 0.4);
        flat(cr, rgb(0x5a3a22), line * 1.5, rgb(0x3a3f48));
        ellipse(cr, w / 2, h / 2, w * 0.4, h * 0.26);
        setColour(cr, rgb(0x1e140c));
        cairo_fill(cr);
        return;
    }
    cairo_move_to(cr, w * 0.18, h * 0.06);
    cairo_line_to(cr, w * 0.82, h * 0.06);
    cairo_curve_to(cr, w * 0.98, h * 0.35, w * 0.98, h * 0.65, w * 0.82, h * 0.94);
    cairo_line_to(cr, w * 0.18, h * 0.94);
    cairo_curve_to(cr, w * 0.02, h * 0.65, w * 0.02, h * 0.35, w * 0.18, h * 0.06);
    cairo_close_path(cr);
    shade(cr, rgb(0xa9703a), 0, h, line);
    // The sides bulge to about 0.1 of the width at these two heights, so the hoops run from 0.1 to
    // 0.9 and end at the outline. Moving them up or down, or changing the bulge, makes them too
    // long or too short.
    for (double y : {h * 0.22, h * 0.78}) {
        cairo_move_to(cr, w * 0.1, y);
        cairo_line_to(cr, w * 0.9, y);
    }
    setColour(cr, rgb(0x4a4f58));
    cairo_set_line_width(cr, h * 0.06);
    cairo_stroke(cr);
}

void twinkle(cairo_t* cr, const std::string& l, double w, double h) {
    // The two pictures share the outer star and differ in its colour and in the size of the core,
    // 0.3 of the radius against 0.2, so switching between them flickers without seeming to move.
    const bool bright = has(l, "bright");
    const double r = std::min(w, h) / 2;
    starPath(cr, w / 2, h / 2, r * 0.98, r * 0.22, 4);
    setColour(cr, bright ? rgb(0xffffff) : rgb(0xfff2a0));
    cairo_fill(cr);
    circle(cr, w / 2, h / 2, r * (bright ? 0.3 : 0.2));
    setColour(cr, rgb(0xffd84a));
    cairo_fill(cr);
}

void flame(cairo_t* cr, const std::string& l, double w, double h) {
    // Turns the label's number into a frame from 0 to 2, with the first frame for a label that has
    // neither 2 nor 3. The tip leans by the frame: at a width of 50 it is 4 left, upright, then 4
    // right.
    const int frame = has(l, "2") ? 1 : has(l, "3") ? 2 : 0;
    const double sway = (frame - 1) * w * 0.08;
    // One tongue of fire at a given scale. All three share the foot and the sideways lean of the
    // tip, so they stay inside one another as the flame sways; the scale changes their width and
    // height.
    const auto tongue = [&](double scale, Rgb c) {
        const double bx = w / 2, by = h * 0.97;
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx - w * 0.48 * scale, by, bx - w * 0.4 * scale, by - h * 0.5 * scale,
                       bx + sway, by - h * 0.95 * scale);
        cairo_curve_to(cr, bx + w * 0.1 * scale, by - h * 0.6 * scale, bx + w * 0.5 * scale,
                       by - h * 0.45 * scale, bx, by);
        cairo_close_path(cr);
        setColour(cr, c);
        cairo_fill(cr);
    };
    // Painted from the largest to the smallest, because each covers the middle of the one before.
    tongue(1.0, rgb(0xe8412a));
    tongue(0.72, rgb(0xf39c32));
    tongue(0.42, rgb(0xffe27a));
}

void gas(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h);
    // Each row holds a puff's place as shares of the width and height, then its radius as a share
    // of the shorter side.
    const double puffs[][3] = {{0.3, 0.6, 0.24},
                               {0.55, 0.45, 0.3},
                               {0.72, 0.65, 0.22},
                               {0.45, 0.72, 0.22},
                               {0.5, 0.3, 0.2}};
    for (const auto& p : puffs) {
        circle(cr, w * p[0], h * p[1], r * p[2]);
        cairo_set_source_rgba(cr, 0.55, 0.78, 0.3, 0.85);
        cairo_fill(cr);
    }
    // The highlights have a pass of their own. Drawn along with their puffs, some would be covered
    // by the next puff that overlaps them.
    for (const auto& p : puffs) {
        circle(cr, w * p[0] - r * p[2] * 0.3, h * p[1] - r * p[2] * 0.3, r * p[2] * 0.45);
        cairo_set_source_rgba(cr, 0.8, 0.95, 0.55, 0.7);
        cairo_fill(cr);
    }
}

// Draws a stretch of rope between two heights, used for a full length and for the piece above the
// knot. The twist is spaced by the width, not by the length, so both look like the same rope. The
// width must be above zero because it is the loop's step.
void ropeLength(cairo_t* cr, double w, double top, double bottom) {
    const double x0 = w * 0.3, x1 = w * 0.7;
    roundRect(cr, x0, top, x1 - x0, bottom - top, w * 0.1);
    flat(cr, rgb(0xc9a46a), std::max(0.5, w * 0.05), rgb(0x7a5a2a));
    for (double y = top; y < bottom; y += w * 0.4) {
        cairo_move_to(cr, x0, y);
        // The end of the last strand is held at the bottom so that it does not stick out below the
        // rope. With a width of 10 and a length of 20 the strands start at 0, 4, 8, 12 and 16, and
        // each drops 3.
        cairo_line_to(cr, x1, std::min(bottom, y + w * 0.3));
    }
    setColour(cr, rgb(0x8a6a3a));
    cairo_set_line_width(cr, std::max(0.4, w * 0.06));
    cairo_stroke(cr);
}

// The rope's lower end is tied to a ring on a peg in the floor: cut, the rope flies up and the
// knot stays on its peg, on the ground rather than in the air.
void ropeEnd(cairo_t* cr, double w, double h) {
    // Drawn from the back to the front: floor plate, peg, ring, rope, knot. The knot is centred on
    // the height where the rope stops, so it hides the cut end and sits across the top of the
    // ring.
    const double line = std::max(0.5, w * 0.05);
    roundRect(cr, w * 0.06, h * 0.8, w * 0.88, h * 0.18, h * 0.05);
    shade(cr, rgb(0x6a7078), h * 0.8, h * 0.98, line);
    roundRect(cr, w * 0.4, h * 0.55, w * 0.2, h * 0.3, w * 0.06);
    shade(cr, rgb(0x8a9098), h * 0.55, h * 0.85, line);
    circle(cr, w / 2, h * 0.55, w * 0.26);
    setColour(cr, rgb(0x4a4f58));
    cairo_set_line_width(cr, w * 0.1);
    cairo_stroke(cr);
    ropeLength(cr, w, 0, h * 0.45);
    ellipse(cr, w / 2, h * 0.45, w * 0.3, h * 0.1);
    flat(cr, rgb(0xb8925a), line, rgb(0x7a5a2a));
}

void rope(cairo_t* cr, const std::string& l, double w, double h) {
    if (has(l, "end")) return ropeEnd(cr, w, h);
    ropeLength(cr, w, 0, h);
}

void block(cairo_t* cr, const std::string& l, double w, double h) {
    // A colour named in the label wins, in this order; any other label gets a colour worked out
    // from its text. The dispatcher passes the label in lower case, so capitals make no difference
    // here.
    const Rgb c = has(l, "red")      ? rgb(0xe8574f)
                  : has(l, "green")  ? rgb(0x6cc04a)
                  : has(l, "yellow") ? rgb(0xf4c542)
                  : has(l, "purple") ? rgb(0x8e6bd1)
                  : has(l, "blue")   ? rgb(0x4a7fd6)
                                     : colourOf(l);
    // A cell of a block fills its square so neighbouring cells join into one piece.
    const double cell = std::min(w, h);
    // The shorter side is taken as one cell, so a 20 by 60 picture is three cells of 20. The half
    // point of slack keeps a small rounding remainder from starting another cell: at 60.3 high the
    // next one would begin at 60, and 60.5 is already past the end.
    for (double y = 0; y + 0.5 < h; y += cell) {
        for (double x = 0; x + 0.5 < w; x += cell) {
            cairo_rectangle(cr, x, y, cell, cell);
            setColour(cr, c);
            cairo_fill(cr);
            // The bevel is 16% of a cell, 3.2 points at 20. A light strip along the top and left
            // and a dark one along the bottom and right meet on the corners' diagonals, so the
            // cell looks raised and lit from the upper left.
            const double b = cell * 0.16;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + cell, y);
            cairo_line_to(cr, x + cell - b, y + b);
            cairo_line_to(cr, x + b, y + b);
            cairo_line_to(cr, x + b, y + cell - b);
            cairo_line_to(cr, x, y + cell);
            cairo_close_path(cr);
            setColour(cr, lighter(c, 0.4));
            cairo_fill(cr);
            cairo_move_to(cr, x + cell, y + cell);
            cairo_line_to(cr, x, y + cell);
            cairo_line_to(cr, x + b, y + cell - b);
            cairo_line_to(cr, x + cell - b, y + cell - b);
            cairo_line_to(cr, x + cell - b, y + b);
            cairo_line_to(cr, x + cell, y);
            cairo_close_path(cr);
            setColour(cr, darker(c, 0.3));
            cairo_fill(cr);
        }
    }
}

// Declared here because itemMark and item come before its definition and both call it.
void itemPicture(cairo_t* cr, int n, double w, double h);

// Stage 17's mark of a strike fills its slot in the bar (the slot's frame is drawn from 2 to
// 22 points of 24) with a lit square and a small picture of the item it took.
void itemMark(cairo_t* cr, int n, double w, double h) {
    // In a 24 point slot the square runs from 2.5 to 21.5, half a point inside the frame. The
    // padding is 4.8 on each side, so the item is drawn 14.4 points wide. The inset is in fixed
    // points and the padding is a share of the width.
    const double inset = 2.5;
    roundRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 3);
    flat(cr, rgb(0xfff2a0), 0.8, rgb(0xf4c542));
    const double pad = w * 0.2;
    cairo_save(cr);
    // itemPicture draws from the origin, so the origin is moved to the padded corner and the
    // smaller size passed on.
    cairo_translate(cr, pad, pad);
    itemPicture(cr, n, w - 2 * pad, h - 2 * pad);
    cairo_restore(cr);
}

void item(cairo_t* cr, const std::string& l, double w, double h) {
    // The item's number is the label's last character, so "mark of item 2" gives 2. An empty label
    // gives item 0. A last character that is not a digit yields some other number and ends up as
    // the hammer.
    const int n = l.empty() ? 0 : l.back() - '0';
    if (l.rfind("mark of item ", 0) == 0) return itemMark(cr, n, w, h);
    itemPicture(cr, n, w, h);
}

void itemPicture(cairo_t* cr, int n, double w, double h) {
    const double line = lineFor(w, h);
    const double cx = w / 2, cy = h / 2, s = std::min(w, h);
    // Numbers 0, 1 and 2 have their own pictures and everything else is the hammer. All measures
    // are shares of the shorter side around the middle, so the same code serves both the full item
    // and its small mark.
    switch (n) {
        case 0:  // a flask
            cairo_move_to(cr, cx - s * 0.1, cy - s * 0.36);
            cairo_line_to(cr, cx + s * 0.1, cy - s * 0.36);
            cairo_line_to(cr, cx + s * 0.1, cy - s * 0.1);
            cairo_curve_to(cr, cx + s * 0.42, cy, cx + s * 0.4, cy + s * 0.4, cx, cy + s * 0.4);
            cairo_curve_to(cr, cx - s * 0.4, cy + s * 0.4, cx - s * 0.42, cy, cx - s * 0.1,
                           cy - s * 0.1);
            cairo_close_path(cr);
            shade(cr, rgb(0x8e6bd1), cy - s * 0.36, cy + s * 0.4, line);
            roundRect(cr, cx - s * 0.12, cy - s * 0.44, s * 0.24, s * 0.1, s * 0.03);
            flat(cr, kWood, line * 0.6);
            break;
        case 1:  // a bomb
            circle(cr, cx, cy + s * 0.06, s * 0.32);
            shade(cr, rgb(0x3a3f48), cy - s * 0.3, cy + s * 0.4, line);
            cairo_move_to(cr, cx + s * 0.16, cy - s * 0.2);
            cairo_curve_to(cr, cx + s * 0.26, cy - s * 0.4, cx + s * 0.36, cy - s * 0.3,
                           cx + s * 0.38, cy - s * 0.42);
            setColour(cr, kWood);
            cairo_set_line_width(cr, line * 1.5);
            cairo_stroke(cr);
            starPath(cr, cx + s * 0.38, cy - s * 0.42, s * 0.1, s * 0.04, 6);
            setColour(cr, rgb(0xf39c32));
            cairo_fill(cr);
            break;
        case 2:  // scissors
            // Each half joins a blade on one side to a handle ring on the other through the
            // middle, which is what crosses the scissors. The last stroke, from the middle to the
            // ring, reuses the ring's colour and width.
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + side * s * 0.14, cy - s * 0.38);
                setColour(cr, kMetal);
                cairo_set_line_width(cr, s * 0.08);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
                circle(cr, cx - side * s * 0.14, cy + s * 0.24, s * 0.11);
                setColour(cr, rgb(0xe8574f));
                cairo_set_line_width(cr, s * 0.06);
                cairo_stroke(cr);
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx - side * s * 0.1, cy + s * 0.15);
                cairo_stroke(cr);
            }
            break;
        default:  // a hammer
            cairo_save(cr);
            // The hammer is built upright around the picture's middle and tilted left as a whole
            // by 0.6 radians, about 34 degrees. The restore puts the coordinates back for whoever
            // draws next.
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, -0.6);
            roundRect(cr, -s * 0.05, -s * 0.15, s * 0.1, s * 0.55, s * 0.04);
            shade(cr, kWood, -s * 0.15, s * 0.4, line);
            roundRect(cr, -s * 0.28, -s * 0.34, s * 0.56, s * 0.2, s * 0.04);
            shade(cr, kMetal, -s * 0.34, -s * 0.14, line);
            cairo_restore(cr);
            break;
    }
}

void letter(cairo_t* cr, const std::string& label, double w, double h) {
    // The lower-case copy serves just to find the "glow" prefix. The letter shown is the last byte
    // of the label as written, since the colours below are chosen by capital letters. The label
    // must not be empty, and its last character must be a single byte.
    const std::string l = lower(label);
    const std::string ch = label.substr(label.size() - 1);
    if (l.rfind("glow", 0) == 0) {
        for (int i = 4; i >= 1; --i) {
            centredText(cr, ch, w / 2, h / 2, h * 0.95, w * 0.92, rgb(0xfff2a0), h * 0.06 * i,
                        rgb(0xffd84a));
        }
        // The glow is a soft halo: most of it lies outside the letter itself.
        return;
    }
    const Rgb c = ch == "C"   ? rgb(0xe8574f)
                  : ch == "L" ? rgb(0xf39c32)
                  : ch == "E" ? rgb(0xf4c542)
                  : ch == "A" ? rgb(0x6cc04a)
                              : rgb(0x4a7fd6);
    centredText(cr, ch, w / 2, h / 2, h * 0.92, w * 0.86, c, h * 0.1, rgb(0xffffff));
}

void spark(cairo_t* cr, const std::string& l, double w, double h) {
    const double r = std::min(w, h) / 2;
    // The second frame has ten rays instead of eight, while the white centre is the same in both,
    // so the spark flickers around a steady middle. A "spell" spark returns earlier and has one
    // picture whatever its number.
    const bool second = has(l, "2");
    if (has(l, "spell")) {
        circle(cr, w / 2, h / 2, r * 0.85);
        cairo_set_source_rgba(cr, 0.55, 0.4, 0.95, 0.5);
        cairo_fill(cr);
        starPath(cr, w / 2, h / 2, r * 0.8, r * 0.35, 6);
        setColour(cr, rgb(0xe8dcff));
        cairo_fill(cr);
        return;
    }
    starPath(cr, w / 2, h / 2, r * 0.98, r * 0.45, second ? 10 : 8, second ? 0.3 : 0);
    setColour(cr, rgb(0xffe27a));
    cairo_fill(cr);
    starPath(cr, w / 2, h / 2, r * 0.6, r * 0.3, 8);
    setColour(cr, rgb(0xffffff));
    cairo_fill(cr);
}

void thunder(cairo_t* cr, const std::string& l, double w, double h) {
    // The last digit from 1 to 9 in the label sets the frame, counted from 0; without one it is
    // the first frame.
    int frame = 0;
    for (char c : l)
        if (c >= '1' && c <= '9') frame = c - '1';
    const double jag = w * (0.2 + 0.05 * frame);
    double x = w / 2;
    cairo_move_to(cr, x, 0);
    for (int i = 1; i <= 6; ++i) {
        // Corners alternate right and left, and adding the frame swaps the sides from one frame to
        // the next. The swing shrinks on the way down. For the first frame at a width of 40 it is
        // based on 8: the first corner is at 27, the second at 14 and the last at 18.
        x = w / 2 + ((i + frame) % 2 ? jag : -jag) * (1 - i / 8.0);
        cairo_line_to(cr, x, h * i / 6.0);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    setColour(cr, rgb(0xfff27a), 0.9);
    cairo_set_line_width(cr, w * 0.22);
    // Keeps the path, so that the thin white core is stroked along exactly the same corners as the
    // wide yellow glow.
    cairo_stroke_preserve(cr);
    setColour(cr, rgb(0xffffff));
    cairo_set_line_width(cr, w * 0.08);
    cairo_stroke(cr);
}

void blade(cairo_t* cr, double w, double h) {
    // The streak fades from fully clear at its pointed left end to almost solid white at the
    // right, so the left end blends into whatever is behind it.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.95);
    cairo_move_to(cr, 0, h / 2);
    cairo_curve_to(cr, w * 0.5, h * 0.2, w * 0.8, h * 0.1, w, h * 0.15);
    cairo_line_to(cr, w, h * 0.85);
    cairo_curve_to(cr, w * 0.8, h * 0.9, w * 0.5, h * 0.8, 0, h / 2);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void knifeOrSword(cairo_t* cr, bool sword, double w, double h) {
    // Knife and sword share the blade; the flag widens the guard from 0.2 to 0.36 of the size and
    // changes the grip's colour. The shape is drawn upright about the middle and turned 45 degrees
    // anticlockwise, so the tip points to the upper left. Its farthest point is 0.48 of the
    // shorter side from the middle, so it fits at any angle.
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

void sign(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
    // The post goes in before the board, which covers its upper end.
    roundRect(cr, w * 0.44, h * 0.4, w * 0.12, h * 0.58, w * 0.03);
    shade(cr, darker(kWood, 0.2), h * 0.4, h, line);
    roundRect(cr, w * 0.06, h * 0.06, w * 0.88, h * 0.48, w * 0.08);
    shade(cr, kWood, h * 0.06, h * 0.54, line);
    // A phone tipping over: tilt the device.
    cairo_save(cr);
    cairo_translate(cr, w * 0.42, h * 0.3);
    cairo_rotate(cr, 0.45);
    roundRect(cr, -w * 0.08, -h * 0.16, w * 0.16, h * 0.3, w * 0.03);
    flat(cr, rgb(0x3a3f48), line * 0.6, rgb(0x222222));
    cairo_restore(cr);
    cairo_arc(cr, w * 0.42, h * 0.38, w * 0.28, -0.9, -0.1);
    setColour(cr, rgb(0xffffff));
    cairo_set_line_width(cr, line * 1.3);
    cairo_stroke(cr);
    arrow(cr, w * 0.68, h * 0.36, w * 0.12, w * 0.14, 0.2, 1);
    setColour(cr, rgb(0xffffff));
    cairo_fill(cr);
}

void ironBall(cairo_t* cr, const std::string& l, double w, double h) {
    const double r = std::min(w, h) * 0.46;
    const double line = lineFor(w, h);
    (void)l;
    // The ball is placed from the bottom, not the middle, so it rests near the floor even in a
    // tall picture. At 50 by 50 the radius is 23 and the ball spans 2.5 to 48.5.
    circle(cr, w / 2, h - r - h * 0.03, r);
    // The gradient's inner circle is up and to the left of the ball's middle, which puts the
    // bright spot there and lets the metal darken towards the lower right.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(w / 2 - r * 0.35, h - r * 1.4, r * 0.1, w / 2, h - r, r * 1.1);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.6, 0.62, 0.66);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.13, 0.15);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, rgb(0x111111));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void crack(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    // The stage scales how far the corners of an upright crack lie from the middle. At 0.3 of the
    // height the gap is a tenth of the width for each stage, so 10, 20 and 30 points in a picture
    // 100 wide.
    const int stage = has(l, "open") ? 3 : has(l, "wider") ? 2 : 1;
    // A picture more than three times as wide as it is high gets one zigzag line from side to
    // side. It looks the same at each stage and returns before the stage is used.
    if (w > 3 * h) {  // a crack along a ceiling or floor
        cairo_move_to(cr, w * 0.02, h * 0.5);
        for (int i = 1; i <= 10; ++i)
            cairo_line_to(cr, w * i / 10.0 - w * 0.02, h * (i % 2 ? 0.3 : 0.7));
        setColour(cr, rgb(0x2a2420));
        cairo_set_line_width(cr, h * 0.12);
        cairo_stroke(cr);
        return;
    }
    cairo_move_to(cr, w * 0.5, h * 0.04);
    cairo_line_to(cr, w * (0.5 + 0.12 * stage), h * 0.3);
    cairo_line_to(cr, w * (0.5 - 0.1 * stage), h * 0.55);
    cairo_line_to(cr, w * (0.5 + 0.08 * stage), h * 0.8);
    cairo_line_to(cr, w * 0.5, h * 0.96);
    cairo_line_to(cr, w * (0.5 - 0.06 * stage), h * 0.8);
    cairo_line_to(cr, w * (0.5 - 0.2 * stage), h * 0.55);
    cairo_line_to(cr, w * (0.5 + 0.02 * stage), h * 0.3);
    cairo_close_path(cr);
    flat(cr, rgb(0x1e1814), line * 0.6, rgb(0x4a4038));
    if (stage == 3) {
        circle(cr, w * 0.45, h * 0.55, std::min(w, h) * 0.12);
        setColour(cr, rgb(0xfff2a0));
        cairo_fill(cr);
    }
}

void floorboard(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    const Rgb c = rgb(0xb0a48e);
    // The board's edge is a plain darker strip over the upper 0.7 of the picture, with no seams or
    // cracks.
    if (has(l, "edge")) {
        roundRect(cr, 0, 0, w, h * 0.7, h * 0.1);
        shade(cr, darker(c, 0.2), 0, h * 0.7, line);
        return;
    }
    const bool broken = has(l, "broken");
    roundRect(cr, line, line, w - 2 * line, h - 2 * line, h * 0.1);
    shade(cr, c, 0, h, line);
    for (double x = w / 4; x < w; x += w / 4) {
        cairo_move_to(cr, x, line);
        cairo_line_to(cr, x, h - line);
    }
    setColour(cr, darker(c, 0.25));
    cairo_set_line_width(cr, line * 0.6);
    cairo_stroke(cr);
    // The worst state is tested first. Cracks are added from the left at fixed places, from 0.15
    // of the width in steps of 0.13, so a board that goes from cracked to crumbling to broken
    // keeps the cracks it had and gains more.
    const int cracks = broken ? 6 : has(l, "crumbling") ? 4 : has(l, "cracked") ? 2 : 0;
    for (int i = 0; i < cracks; ++i) {
        const double x = w * (0.15 + 0.13 * i);
        cairo_move_to(cr, x, h * 0.1);
        cairo_line_to(cr, x + w * 0.05, h * 0.45);
        cairo_line_to(cr, x - w * 0.03, h * 0.9);
    }
    setColour(cr, rgb(0x2a2420));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void arrowPicture(cairo_t* cr, const std::string& label, double w, double h) {
    const double s = std::min(w, h);
    // Draws one arrow character in a square of the given size. The double arrow is two arrows
    // placed back to back, finished by one shared fill and outline.
    const auto one = [&](const std::string& a, double cx, double cy, double size) {
        double dx = 0, dy = 0;
        if (a == "↑") dy = -1;
        if (a == "↓") dy = 1;
        if (a == "←") dx = -1;
        if (a == "→") dx = 1;
        if (a == "↔") {
            arrow(cr, cx + size * 0.22, cy, size * 0.5, size * 0.6, 1, 0);
            arrow(cr, cx - size * 0.22, cy, size * 0.5, size * 0.6, -1, 0);
        } else {
            arrow(cr, cx, cy, size * 0.9, size * 0.7, dx, dy);
        }
        flat(cr, rgb(0xffffff), size * 0.06, rgb(0x3a3f48));
    };
    std::vector<std::string> arrows;
    // Each of these arrows takes three bytes in UTF-8, so the label is cut every three bytes. It
    // must hold arrows and nothing else: a single space or letter would shift all the cuts after
    // it.
    for (size_t i = 0; i < label.size(); i += 3) arrows.push_back(label.substr(i, 3));
    if (arrows.size() == 1) {
        one(arrows[0], w / 2, h / 2, s * 0.9);
        return;
    }
    // A hint note with a row (or two) of arrows.
    roundRect(cr, 1, 1, w - 2, h - 2, s * 0.12);
    flat(cr, rgb(0xfff8dc), 0.8, rgb(0xb9a46a));
    // The arrows are shared between two rows, with the odd one in the upper row: five give three
    // above and two below, and two stand one above the other. With an empty label the loop does
    // not run and just the note is drawn.
    const int perRow = static_cast<int>((arrows.size() + 1) / 2);
    const double cellW = (w - 4) / perRow, cellH = (h - 4) / 2;
    for (size_t i = 0; i < arrows.size(); ++i) {
        const double cx = 2 + cellW * (i % perRow + 0.5), cy = 2 + cellH * (i / perRow + 0.5);
        one(arrows[i], cx, cy, std::min(cellW, cellH));
    }
}

// A note with small digits, or switch marks (L, M, R) on the stage-6 hint.
void hint(cairo_t* cr, const std::string& label, double w, double h, bool symbols) {
    const double s = std::min(w, h);
    std::string marks;
    // What stands before a colon is a title and is skipped, so its letters are not taken for
    // marks. Without a colon the whole label is read. The capitals L, M and R count, which is why
    // this needs the label as written and not in lower case.
    const size_t colon = label.find(':');
    const std::string body = label.substr(colon == std::string::npos ? 0 : colon + 1);
    for (char c : body) {
        if ((c >= '0' && c <= '9') || c == 'L' || c == 'M' || c == 'R') marks.push_back(c);
    }
    roundRect(cr, 0.5, 0.5, w - 1, h - 1, s * 0.12);
    flat(cr, rgb(0xfff8dc), std::max(0.5, s * 0.04), rgb(0xb9a46a));
    if (marks.empty()) return;
    const int n = static_cast<int>(marks.size());
    // Five or more marks go on two rows if the note is high enough for them. On a 40 by 30 note
    // five marks give two rows, since 30 is more than 24, with three in the upper row; four marks
    // stay on one.
    const int rows = n > 4 && h > w * 0.6 ? 2 : 1;
    const int perRow = (n + rows - 1) / rows;
    const double cellW = (w - 2) / perRow, cellH = (h - 2) / rows;
    for (int i = 0; i < n; ++i) {
        const double cx = 1 + cellW * (i % perRow + 0.5), cy = 1 + cellH * (i / perRow + 0.5);
        const char c = marks[i];
        // On a stage 25 note a digit stands for one of the pictures on the switches, so it is
        // drawn by the same function as they are. On other notes it is a plain number.
        if (c >= '0' && c <= '9' && symbols) {
            symbol(cr, c - '0', cx, cy, std::min(cellW, cellH) * 0.36);
        } else if (c >= '0' && c <= '9') {
            cairo_save(cr);
            // drawDigit fills a rectangle that starts at the origin, so the origin is moved to the
            // corner of a box of 90% of the cell around the cell's middle.
            cairo_translate(cr, cx - cellW * 0.45, cy - cellH * 0.45);
            drawDigit(cr, c, cellW * 0.9, cellH * 0.9, rgb(0x3a3f48), rgb(0xfff8dc));
            cairo_restore(cr);
        } else {
            // The switch it means: left red, middle yellow, right blue, as the switches are.
            const Rgb colour = c == 'L' ? rgb(0xe8574f) : c == 'M' ? rgb(0xf4c542) : rgb(0x35a7c9);
            circle(cr, cx, cy, std::min(cellW, cellH) * 0.36);
            flat(cr, colour, 0.6);
        }
    }
}

void cursor(cairo_t* cr, const std::string& label, double w, double h) {
    if (label == "line") {  // the win line beside the reels, the same on either side
        roundRect(cr, w * 0.1, h * 0.38, w * 0.8, h * 0.24, h * 0.12);
        flat(cr, rgb(0xe8412a), std::max(0.5, h * 0.05), rgb(0xffe27a));
        return;
    }
    // One triangle serves both ways by mirroring its corners. Any label other than the
    // left-pointing one gives a cursor pointing right.
    const bool left = label == "◀";
    cairo_move_to(cr, left ? w * 0.85 : w * 0.15, h * 0.18);
    cairo_line_to(cr, left ? w * 0.15 : w * 0.85, h * 0.5);
    cairo_line_to(cr, left ? w * 0.85 : w * 0.15, h * 0.82);
    cairo_close_path(cr);
    flat(cr, label == "line" ? rgb(0xe8412a) : rgb(0xffffff), std::max(0.5, w * 0.06),
         rgb(0x3a3f48));
}

void exitDoor(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
    roundRect(cr, w * 0.14, h * 0.04, w * 0.72, h * 0.94, w * 0.3);
    flat(cr, rgb(0x1e1a16), line, rgb(0x6a5a4a));
    // The door stands ajar: its leaf covers the left part of the dark opening and its top slants
    // down to the right to look turned towards the viewer. The opening has to be drawn before it.
    cairo_move_to(cr, w * 0.14, h * 0.98);
    cairo_line_to(cr, w * 0.14, h * 0.36);
    cairo_line_to(cr, w * 0.36, h * 0.42);
    cairo_line_to(cr, w * 0.36, h * 0.98);
    cairo_close_path(cr);
    shade(cr, kWood, h * 0.36, h, line);
    arrow(cr, w * 0.6, h * 0.6, w * 0.3, w * 0.26, -0.7, -0.7);
    setColour(cr, rgb(0x7cf06a));
    cairo_fill(cr);
}

void treasure(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
    groundShadow(cr, w / 2, h * 0.95, w * 0.44, h * 0.05);
    roundRect(cr, w * 0.06, h * 0.4, w * 0.88, h * 0.52, w * 0.06);
    shade(cr, rgb(0xa9603a), h * 0.4, h * 0.92, line);
    cairo_move_to(cr, w * 0.06, h * 0.42);
    // The lid's top is well below the curve's control points: a curve like this goes three
    // quarters of the way to them, so from 0.42 it peaks at about 0.14 of the height, not at 0.05.
    cairo_curve_to(cr, w * 0.06, h * 0.05, w * 0.94, h * 0.05, w * 0.94, h * 0.42);
    cairo_close_path(cr);
    shade(cr, rgb(0xc0703a), h * 0.1, h * 0.42, line);
    for (double x : {w * 0.2, w * 0.8}) {
        cairo_move_to(cr, x, h * 0.14);
        cairo_line_to(cr, x, h * 0.92);
    }
    setColour(cr, rgb(0xf4c542));
    cairo_set_line_width(cr, w * 0.07);
    cairo_stroke(cr);
    roundRect(cr, w * 0.42, h * 0.36, w * 0.16, h * 0.2, w * 0.03);
    flat(cr, rgb(0xf4c542), line * 0.6);
}

void clockFace(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
    roundRect(cr, w * 0.1, h * 0.04, w * 0.8, h * 0.92, w * 0.3);
    shade(cr, kWood, 0, h, line);
    const double r = w * 0.32, cx = w / 2, cy = h * 0.34;
    circle(cr, cx, cy, r);
    flat(cr, rgb(0xfbfaf4), line, rgb(0x5a3a22));
    // The twelve hour marks and both hands are collected into one path, which the stroke after the
    // hands paints in one go. That is why no colour is set inside the loop.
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
    // The pendulum's rod takes its colour and width from the hands' stroke. The weight is drawn
    // last, over the rod's end.
    cairo_move_to(cr, cx, cy + r);
    cairo_line_to(cr, cx, h * 0.8);
    cairo_stroke(cr);
    circle(cr, cx, h * 0.8, w * 0.1);
    flat(cr, rgb(0xf4c542), line * 0.6);
}

void needle(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
    cairo_move_to(cr, w * 0.5, h * 0.98);
    cairo_line_to(cr, w * 0.38, h * 0.3);
    cairo_line_to(cr, w * 0.62, h * 0.3);
    cairo_close_path(cr);
    flat(cr, rgb(0xd8dee6), line, rgb(0x5a646e));
    // The handle reaches 0.32 of the height and the needle starts at 0.3, so the handle is drawn
    // second to cover the blunt end.
    roundRect(cr, w * 0.2, h * 0.04, w * 0.6, h * 0.28, w * 0.08);
    shade(cr, rgb(0xe8574f), 0, h * 0.32, line);
}

void meter(cairo_t* cr, const std::string& l, double w, double h) {
    // The bar is plain colour up to all four edges, with no outline or rounding, so a shortened or
    // stretched part of it looks the same. The frame around it is the other picture.
    if (has(l, "bar")) {
        cairo_rectangle(cr, 0, 0, w, h);
        setColour(cr, rgb(0x7cf06a));
        cairo_fill(cr);
        return;
    }
    roundRect(cr, 0.5, 0.5, w - 1, h - 1, h * 0.4);
    flat(cr, rgb(0x2a2e36), std::max(0.5, h * 0.15), rgb(0xdfe3e8));
}

void paddle(cairo_t* cr, double w, double h) {
    // The corner radius is half of the paddle's height, which makes both ends full half circles.
    roundRect(cr, 0.5, h * 0.15, w - 1, h * 0.7, h * 0.35);
    shade(cr, rgb(0x35a7c9), h * 0.15, h * 0.85, lineFor(w, h));
    gloss(cr, 0.5, h * 0.15, w - 1, h * 0.7);
}

void ball(cairo_t* cr, double w, double h) {
    circle(cr, w / 2, h / 2, std::min(w, h) * 0.46);
    setColour(cr, rgb(0xffffff));
    cairo_fill_preserve(cr);
    setColour(cr, rgb(0x3a3f48));
    cairo_set_line_width(cr, std::min(w, h) * 0.1);
    cairo_stroke(cr);
}

void beam(cairo_t* cr, const std::string& l, double w, double h) {
    const bool head = has(l, "head");
    // The gradient runs across the beam: clear at both long edges, blue inside them and white
    // along the middle, so the beam glows without an outline.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.3, 0.8, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.3, 0.4, 0.85, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 0.4, 0.85, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.8, 1, 0);
    // The head has a straight left side from 0.1 to 0.9 of the height and a rounded right end. The
    // other piece starts narrow on the left and widens to the same 0.1 to 0.9 on its right, so the
    // two meet without a step when drawn equally high.
    if (head) {
        cairo_move_to(cr, 0, h * 0.1);
        cairo_line_to(cr, w * 0.8, h * 0.1);
        cairo_curve_to(cr, w, h * 0.1, w, h * 0.9, w * 0.8, h * 0.9);
        cairo_line_to(cr, 0, h * 0.9);
        cairo_close_path(cr);
    } else {
        cairo_move_to(cr, 0, h * 0.4);
        cairo_line_to(cr, w, h * 0.1);
        cairo_line_to(cr, w, h * 0.9);
        cairo_line_to(cr, 0, h * 0.6);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void energyBall(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2;
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, r);
    // The last stop is fully clear and falls on the radius of the circle being filled, so the ball
    // fades out with no visible edge. If the circle or the gradient is resized alone, the glow is
    // cut off or ends early.
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 0.6, 0.9, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.75, 0.2, 0.55, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.4, 1, 0);
    circle(cr, w / 2, h / 2, r);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void dirt(cairo_t* cr, double w, double h) {
    const double puffs[][3] = {
        {0.3, 0.4, 0.28}, {0.6, 0.35, 0.3}, {0.45, 0.65, 0.32}, {0.72, 0.66, 0.24}};
    for (const auto& p : puffs) {
        ellipse(cr, w * p[0], h * p[1], w * p[2], h * p[2] * 0.9);
        setColour(cr, rgb(0x7a5a3a));
        cairo_fill(cr);
    }
    // The light specks are a second pass so that a later clump does not bury an earlier one's
    // speck.
    for (const auto& p : puffs) {
        circle(cr, w * p[0] - w * 0.05, h * p[1] - h * 0.05, std::min(w, h) * 0.06);
        setColour(cr, rgb(0x9a7a5a));
        cairo_fill(cr);
    }
}

void tray(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
    cairo_move_to(cr, w * 0.02, h * 0.2);
    cairo_line_to(cr, w * 0.98, h * 0.2);
    cairo_line_to(cr, w * 0.88, h * 0.95);
    cairo_line_to(cr, w * 0.12, h * 0.95);
    cairo_close_path(cr);
    shade(cr, rgb(0xdfe3e8), h * 0.2, h * 0.95, line);
    roundRect(cr, w * 0.1, h * 0.3, w * 0.8, h * 0.12, h * 0.04);
    setColour(cr, rgb(0xb8bec6));
    cairo_fill(cr);
}

// Stage 7's bolt is a sliding brass latch laid over the lever, which stands in the lower half
// of the bolt's rectangle: the plate is solid there, so the lever stays hidden until the bolt is
// slid left. Its grip and the arrows on it say which way it goes.
void boltPlate(cairo_t* cr, double w, double h, double line) {
    // The outline climbs the left side, rounds the two upper corners and comes down the right,
    // with square lower corners at the picture's very edges. An arc is joined to the point before
    // it by a straight line, so the sides need no extra steps. At 30 by 60 the plate's top is at
    // 14.4, well above the lower half it has to cover.
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, h * 0.3);
    cairo_arc(cr, w * 0.12, h * 0.3, w * 0.12, M_PI, M_PI * 1.5);
    cairo_line_to(cr, w * 0.88, h * 0.3 - w * 0.12);
    cairo_arc(cr, w * 0.88, h * 0.3, w * 0.12, M_PI * 1.5, 2 * M_PI);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    shade(cr, rgb(0xd9a441), h * 0.2, h, line);
    for (double x : {w * 0.14, w * 0.86}) {
        circle(cr, x, h * 0.9, w * 0.05);
        setColour(cr, rgb(0x7a5a1a));
        cairo_fill(cr);
    }
}

void boltGrip(cairo_t* cr, double w, double h, double line) {
    // The grip overlaps the plate's upper edge, so it has to be drawn after the plate.
    roundRect(cr, w * 0.3, h * 0.04, w * 0.4, h * 0.3, w * 0.1);
    shade(cr, rgb(0xb0401a), h * 0.04, h * 0.34, line);
    for (double y : {h * 0.12, h * 0.19, h * 0.26}) {
        cairo_move_to(cr, w * 0.38, y);
        cairo_line_to(cr, w * 0.62, y);
    }
    setColour(cr, rgb(0x6a2410));
    cairo_set_line_width(cr, line * 0.6);
    cairo_stroke(cr);
}

void bolt(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
    boltPlate(cr, w, h, line);
    boltGrip(cr, w, h, line);
    for (double y : {h * 0.52, h * 0.72}) {
        arrow(cr, w / 2, y, w * 0.4, h * 0.14, -1, 0);
        setColour(cr, rgb(0x8a6010));
        cairo_fill(cr);
    }
}

// Stage 35's floor switch: a flat plate set in the floor, to be covered by the rock, not a
// switch on the wall to tap. The ring marks the spot the rock must cover (10 to 22 across, 12
// to 24 down).
void floorPlate(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
    roundRect(cr, w * 0.04, h * 0.12, w * 0.92, h * 0.84, w * 0.12);
    setColour(cr, rgb(0x2a2e3a));
    cairo_fill(cr);
    roundRect(cr, w * 0.1, h * 0.16, w * 0.8, h * 0.72, w * 0.1);
    shade(cr, rgb(0xa88a4a), h * 0.16, h * 0.88, line);
    // The ring's place comes from these shares. In a 32 by 32 picture its middle is at 16 across
    // and 17.9 down with a radius of 6.4, so it spans about 10 to 22 across and 12 to 24 down.
    // Changing them moves the ring off the spot it marks.
    const double cx = w / 2, cy = h * 0.56, r = std::min(w, h) * 0.2;
    circle(cr, cx, cy, r);
    setColour(cr, rgb(0x5a4418));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    circle(cr, cx, cy, r * 0.4);
    setColour(cr, rgb(0x5a4418));
    cairo_fill(cr);
}

void pedestal(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    const bool used = has(l, "used");
    roundRect(cr, w * 0.12, h * 0.62, w * 0.76, h * 0.32, h * 0.06);
    shade(cr, rgb(0xc9b8a0), h * 0.62, h * 0.94, line);
    roundRect(cr, w * 0.22, h * 0.5, w * 0.56, h * 0.14, h * 0.04);
    shade(cr, rgb(0xb0a08a), h * 0.5, h * 0.64, line);
    const double r = std::min(w, h) * 0.24;
    // The orb sinks a tenth of its radius into the top slab so that it seems to rest there. At 50
    // by 50 its radius is 12 and it spans 2.2 to 26.2, while the slab starts at 25. A used
    // pedestal has a grey orb without the star.
    circle(cr, w / 2, h * 0.5 - r * 0.9, r);
    shade(cr, used ? rgb(0x9aa0a8) : rgb(0x8e6bd1), h * 0.5 - 2 * r, h * 0.5, line);
    if (!used) {
        starPath(cr, w / 2, h * 0.5 - r * 0.9, r * 0.6, r * 0.25, 4);
        setColour(cr, rgb(0xffffff), 0.85);
        cairo_fill(cr);
    }
}

}  // namespace

// Draws one digit in a rectangle that starts at the origin; a caller that wants it elsewhere moves
// the origin first, as hint does. The outline's width is taken off the width allowed for the text,
// because half of it lies outside the digit on each side.
void drawDigit(cairo_t* cr, char digit, double w, double h, Rgb ink, Rgb edge) {
    const std::string text(1, digit);
    const double outline = std::max(0.6, h * 0.12);
    centredText(cr, text, w / 2, h / 2, h * 1.0, w - outline, ink, outline, edge);
}

// Chooses the drawing for one picture and draws it in the rectangle from 0, 0 to w, h; each case
// returns. Most drawings read their state from words in the lower-case label. Letters, notes,
// arrows, cursors and the fallback get the label as written, where capitals or exact bytes matter.
// The sheet's name is used for digits and notes, whose look depends on the stage.
void drawObject(cairo_t* cr, Drawing d, const std::string& sheet, const std::string& label,
                double w, double h) {
    const std::string l = lower(label);
    switch (d) {
        case Drawing::Pot:
            return pot(cr, l, w, h);
        case Drawing::Switch:
            return toggle(cr, l, w, h);
        case Drawing::Lever:
            return lever(cr, l, w, h);
        case Drawing::Lamp:
            return lamp(cr, l, w, h);
        case Drawing::Button:
            return button(cr, l, w, h);
        case Drawing::DirectionButton:
            return directionButton(cr, l, w, h);
        case Drawing::Dial:
            return dial(cr, w, h);
        case Drawing::Digit: {
            // The digit is the label's last character, whatever words come before it, so the label
            // must not be empty.
            const char c = label.back();
            Rgb ink = rgb(0xffffff), edge = rgb(0x2a2e36);
            // Digits are coloured to suit what they lie on in each stage, with white on dark as
            // the default. Stage 23's are dark, with an edge in the same colour as the dial's
            // window, so the edge disappears there.
            if (sheet.rfind("lv23", 0) == 0) ink = rgb(0x2a2e36), edge = rgb(0xf6f3e8);
            if (sheet.rfind("lv20", 0) == 0) ink = rgb(0xffe27a), edge = rgb(0x5a3a10);
            if (sheet.rfind("lv03", 0) == 0 || sheet.rfind("lv16", 0) == 0 ||
                sheet.rfind("lv40", 0) == 0)
                ink = rgb(0xff6a5a), edge = rgb(0x4a1010);
            if (sheet.rfind("lv38", 0) == 0) ink = rgb(0x7cf06a), edge = rgb(0x103a10);
            return drawDigit(cr, c, w, h, ink, edge);
        }
        case Drawing::DecimalPoint: {
            // The point sits near the bottom, where a number's base line is, and leaves 0.6 of a
            // radius below it for the outline. At 10 by 20 the radius is 2.8 and the point ends at
            // 18.3.
            const double r = std::min(w * 0.3, h * 0.14);
            circle(cr, w / 2, h - r * 1.6, r);
            flat(cr, rgb(0xffffff), r * 0.5, rgb(0x2a2e36));
            return;
        }
        case Drawing::ReelSymbol:
            return reelSymbol(cr, l, w, h);
        case Drawing::ReelStrip:
            // A blank stretch of reel in the same off-white that reelSymbol puts behind its
            // symbols.
            cairo_rectangle(cr, 0, 0, w, h);
            setColour(cr, rgb(0xfbfaf4));
            cairo_fill(cr);
            return;
        case Drawing::Press:
            return press(cr, l, w, h);
        case Drawing::Rock:
            return rock(cr, l, w, h);
        case Drawing::Shadow:
            return shadow(cr, w, h);
        case Drawing::Monster:
            return monster(cr, l, w, h);
        case Drawing::Claw:
            return claw(cr, l, w, h);
        case Drawing::Cable:
            return cable(cr, w, h);
        case Drawing::Weight:
            return weight(cr, w, h);
        case Drawing::Trapdoor:
            return trapdoor(cr, l, w, h);
        case Drawing::Pit:
            return pit(cr, l, w, h);
        case Drawing::Box:
            return box(cr, l, w, h);
        case Drawing::Barrel:
            return barrel(cr, l, w, h);
        case Drawing::Twinkle:
            return twinkle(cr, l, w, h);
        case Drawing::Flame:
            return flame(cr, l, w, h);
        case Drawing::Gas:
            return gas(cr, w, h);
        case Drawing::Rope:
            return rope(cr, l, w, h);
        case Drawing::Block:
            return block(cr, l, w, h);
        case Drawing::Item:
            return item(cr, l, w, h);
        case Drawing::Letter:
            return letter(cr, label, w, h);
        case Drawing::Spark:
            return spark(cr, l, w, h);
        case Drawing::Thunder:
            return thunder(cr, l, w, h);
        case Drawing::Blade:
            return blade(cr, w, h);
        case Drawing::Knife:
            return knifeOrSword(cr, false, w, h);
        case Drawing::Sword:
            return knifeOrSword(cr, true, w, h);
        case Drawing::Sign:
            return sign(cr, w, h);
        case Drawing::IronBall:
            return ironBall(cr, l, w, h);
        case Drawing::Crack:
            return crack(cr, l, w, h);
        case Drawing::Floorboard:
            return floorboard(cr, l, w, h);
        case Drawing::Arrow:
            return arrowPicture(cr, label, w, h);
        case Drawing::Hint:
            // These two bytes begin each of the arrow characters that arrowPicture knows. A note
            // with arrows goes there and is expected to hold nothing else; the others are read for
            // digits and switch marks.
            if (label.find("\xe2\x86") != std::string::npos) return arrowPicture(cr, label, w, h);
            return hint(cr, label, w, h, sheet.rfind("lv25", 0) == 0);
        case Drawing::Cursor:
            return cursor(cr, label, w, h);
        case Drawing::Exit:
            return exitDoor(cr, w, h);
        case Drawing::Treasure:
            return treasure(cr, w, h);
        case Drawing::Clock:
            return clockFace(cr, w, h);
        case Drawing::Needle:
            return needle(cr, w, h);
        case Drawing::Meter:
            return meter(cr, l, w, h);
        case Drawing::Paddle:
            return paddle(cr, w, h);
        case Drawing::Ball:
            return ball(cr, w, h);
        case Drawing::Beam:
            return beam(cr, l, w, h);
        case Drawing::EnergyBall:
            return energyBall(cr, w, h);
        case Drawing::Dirt:
            return dirt(cr, w, h);
        case Drawing::Tray:
            return tray(cr, w, h);
        case Drawing::Bolt:
            return bolt(cr, w, h);
        case Drawing::FloorPlate:
            return floorPlate(cr, w, h);
        case Drawing::Pedestal:
            return pedestal(cr, l, w, h);
        // A kind without a case above still gets a picture, coloured and marked from its label,
        // instead of an empty place on the sheet.
        default:
            return generic(cr, label, w, h);
    }
}

}  // namespace art
