// What stands about in a stage: pots, boxes, barrels, the chest, the tray, the exchange
// pedestal, the sign, the exit and the rope.
#include <algorithm>
#include <cmath>
#include <string>

#include "objects/object_kit.h"
#include "objects/objects.h"

namespace art {
namespace {

// Draws a stage's standing objects as layered vector shapes in a box of w by h, with the origin at
// its top left. Places and sizes are mostly shares of w and h, so one drawing fits rectangles of
// many sizes. Where an object has several looks, words in its label pick between them, and some
// looks return early with a picture of their own. Later shapes cover earlier ones, so the order of
// the calls is the depth order, from the shadow on the ground to the details in front.
const Rgb kInk = rgb(0x2a2a33);

void ropeLength(cairo_t* cr, double w, double top, double bottom) {
    const double x0 = w * 0.3, x1 = w * 0.7;
    roundRect(cr, x0, top, x1 - x0, bottom - top, w * 0.1);
    flat(cr, rgb(0xc9a46a), std::max(0.5, w * 0.05), rgb(0x7a5a2a));
    // Slanted strokes show the twist, one every 0.4w, each falling 0.3w. With w 20 and a rope from
    // 0 to 28 they start at 0, 8, 16 and 24, and the last would end at 30, so it is held to 28 to
    // stay on the rope. The step is a share of w, so w must be above zero or the loop would not
    // advance.
    for (double y = top; y < bottom; y += w * 0.4) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, std::min(bottom, y + w * 0.3));
    }
    setColour(cr, rgb(0x8a6a3a));
    cairo_set_line_width(cr, std::max(0.4, w * 0.06));
    cairo_stroke(cr);
}

// The rope's lower end is tied to a ring on a peg in the floor: cut, the rope flies up and the
// knot stays on its peg, on the ground rather than in the air.
void ropeEnd(cairo_t* cr, double w, double h) {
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
    // The knot is centred on the height where the rope stops, 0.45h, and comes after it, so it
    // hides the rope's cut-off end and the top of the ring.
    ellipse(cr, w / 2, h * 0.45, w * 0.3, h * 0.1);
    flat(cr, rgb(0xb8925a), line, rgb(0x7a5a2a));
}

}  // namespace

namespace {

void potShards(cairo_t* cr, Rgb clay, double w, double h, double line) {
    for (int i = 0; i < 4; ++i) {
        // The four shards start at 0.12w, 0.34w, 0.56w and 0.78w, and every other one lies 0.08h
        // lower so they look scattered. The last reaches 0.98w and the lowest point is 0.96h, so a
        // fifth shard at this spacing would leave the rectangle.
        const double x = w * (0.12 + 0.22 * i), y = h * (0.62 + 0.08 * (i % 2));
        cairo_move_to(cr, x, y + h * 0.25);
        cairo_line_to(cr, x + w * 0.08, y);
        cairo_line_to(cr, x + w * 0.2, y + h * 0.1);
        cairo_line_to(cr, x + w * 0.18, y + h * 0.26);
        cairo_close_path(cr);
        shade(cr, clay, y, y + h * 0.26, line);
    }
}

void wholePot(cairo_t* cr, Rgb clay, double w, double h, double line) {
    cairo_move_to(cr, w * 0.32, h * 0.12);
    cairo_line_to(cr, w * 0.68, h * 0.12);
    cairo_curve_to(cr, w * 0.66, h * 0.26, w * 0.95, h * 0.36, w * 0.9, h * 0.62);
    cairo_curve_to(cr, w * 0.86, h * 0.84, w * 0.7, h * 0.92, w * 0.5, h * 0.92);
    cairo_curve_to(cr, w * 0.3, h * 0.92, w * 0.14, h * 0.84, w * 0.1, h * 0.62);
    cairo_curve_to(cr, w * 0.05, h * 0.36, w * 0.34, h * 0.26, w * 0.32, h * 0.12);
    cairo_close_path(cr);
    shade(cr, clay, h * 0.12, h * 0.92, line);
    // The rim spans 0.06h to 0.15h and so covers the straight top edge of the body at 0.12h; it
    // has to come after the body.
    roundRect(cr, w * 0.26, h * 0.06, w * 0.48, h * 0.09, h * 0.04);
    flat(cr, darker(clay, 0.1), line);
    cairo_move_to(cr, w * 0.16, h * 0.55);
    cairo_curve_to(cr, w * 0.4, h * 0.62, w * 0.6, h * 0.62, w * 0.84, h * 0.55);
    setColour(cr, lighter(clay, 0.4));
    cairo_set_line_width(cr, line * 1.2);
    cairo_stroke(cr);
}

void potCracks(cairo_t* cr, int cracks, double w, double h, double line) {
    // Cracks stand at 0.3w, 0.5w and 0.7w, so three is as many as the pot's width holds. With
    // none, the loop adds nothing and the stroke below has an empty path, because wholePot ends in
    // a stroke that clears its own.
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

}  // namespace

void drawPot(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    // The colour is settled before the shape, so a burst pot leaves blue shards while one that is
    // merely broken leaves clay-coloured ones.
    const Rgb clay =
        has(l, "object") || has(l, "cracked") || has(l, "burst") ? rgb(0x6fa8dc) : rgb(0xc8723a);
    groundShadow(cr, w / 2, h * 0.93, w * 0.36, h * 0.05);
    // Shards replace the pot altogether, so crack words in the same label have no effect once this
    // returns.
    if (has(l, "broken") || has(l, "burst")) return potShards(cr, clay, w, h, line);
    wholePot(cr, clay, w, h, line);
    const int cracks = has(l, "thrice") ? 3 : has(l, "twice") ? 2 : has(l, "once") ? 1 : 0;
    potCracks(cr, cracks, w, h, line);
}

void drawBox(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    const bool open = has(l, "open");
    // An open box has a lower body, which leaves the top third of the rectangle for the raised
    // lid.
    const double top = open ? h * 0.32 : h * 0.14;
    groundShadow(cr, w / 2, h * 0.95, w * 0.44, h * 0.04);
    roundRect(cr, w * 0.06, top, w * 0.88, h * 0.93 - top, w * 0.06);
    shade(cr, kWood, top, h * 0.93, line);
    // The panel runs from 0.08h under the body's top down to 0.85h, so its height depends on
    // `top`: 0.63h for a closed box and 0.45h for an open one.
    cairo_rectangle(cr, w * 0.14, top + h * 0.08, w * 0.72, h * 0.85 - top - h * 0.08);
    setColour(cr, darker(kWood, 0.3));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // The brace needs no colour or width of its own: a stroke clears the path but leaves both set
    // on the context.
    cairo_move_to(cr, w * 0.14, top + h * 0.08);
    cairo_line_to(cr, w * 0.86, h * 0.85);
    cairo_stroke(cr);
    if (open) {
        // The lid starts and ends on the body's top corners, so it stays joined to the box if
        // `top` changes.
        cairo_move_to(cr, w * 0.06, top);
        cairo_line_to(cr, w * 0.2, h * 0.04);
        cairo_line_to(cr, w * 0.9, h * 0.1);
        cairo_line_to(cr, w * 0.94, top);
        cairo_close_path(cr);
        shade(cr, lighter(kWood, 0.1), 0, top, line);
    }
}

void drawBarrel(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    // The rim is the barrel seen from above: a wooden ellipse with a dark opening inside it, and
    // none of the side view below.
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
    // At these heights the bulging sides are about 0.89w and 0.11w across, so hoops from 0.1w to
    // 0.9w reach both edges. Both go into one path for a single stroke.
    for (double y : {h * 0.22, h * 0.78}) {
        cairo_move_to(cr, w * 0.1, y);
        cairo_line_to(cr, w * 0.9, y);
    }
    setColour(cr, rgb(0x4a4f58));
    cairo_set_line_width(cr, h * 0.06);
    cairo_stroke(cr);
}

void drawTreasure(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
    groundShadow(cr, w / 2, h * 0.95, w * 0.44, h * 0.05);
    roundRect(cr, w * 0.06, h * 0.4, w * 0.88, h * 0.52, w * 0.06);
    shade(cr, rgb(0xa9603a), h * 0.4, h * 0.92, line);
    cairo_move_to(cr, w * 0.06, h * 0.42);
    // The control points at 0.05h only pull the curve: the lid's highest point is a quarter of
    // 0.42h plus three quarters of 0.05h, about 0.14h.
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

void drawTray(cairo_t* cr, double w, double h) {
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

void drawPedestal(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    const bool used = has(l, "used");
    roundRect(cr, w * 0.12, h * 0.62, w * 0.76, h * 0.32, h * 0.06);
    shade(cr, rgb(0xc9b8a0), h * 0.62, h * 0.94, line);
    roundRect(cr, w * 0.22, h * 0.5, w * 0.56, h * 0.14, h * 0.04);
    shade(cr, rgb(0xb0a08a), h * 0.5, h * 0.64, line);
    const double r = std::min(w, h) * 0.24;
    // The orb's centre is 0.9r above the slab's top, so it sinks r/10 into the slab and looks set
    // in place. For a 40 by 40 rectangle r is 9.6, and the orb runs from about 1.8 to 21. As r is
    // at most 0.24h, its top stays inside the rectangle.
    circle(cr, w / 2, h * 0.5 - r * 0.9, r);
    shade(cr, used ? rgb(0x9aa0a8) : rgb(0x8e6bd1), h * 0.5 - 2 * r, h * 0.5, line);
    if (!used) {
        starPath(cr, w / 2, h * 0.5 - r * 0.9, r * 0.6, r * 0.25, 4);
        setColour(cr, rgb(0xffffff), 0.85);
        cairo_fill(cr);
    }
}

void drawSign(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
    roundRect(cr, w * 0.44, h * 0.4, w * 0.12, h * 0.58, w * 0.03);
    shade(cr, darker(kWood, 0.2), h * 0.4, h, line);
    roundRect(cr, w * 0.06, h * 0.06, w * 0.88, h * 0.48, w * 0.08);
    shade(cr, kWood, h * 0.06, h * 0.54, line);
    // A phone tipping over: tilt the device.
    cairo_save(cr);
    // The origin moves to the device's middle first, so the turn of 0.45 radians, about 26 degrees
    // clockwise, tips it in place. The restore puts the axes upright again for the arc.
    cairo_translate(cr, w * 0.42, h * 0.3);
    cairo_rotate(cr, 0.45);
    roundRect(cr, -w * 0.08, -h * 0.16, w * 0.16, h * 0.3, w * 0.03);
    flat(cr, rgb(0x3a3f48), line * 0.6, rgb(0x222222));
    cairo_restore(cr);
    // With y growing downwards, negative angles lie above the centre, so this sweeps down the
    // upper right. On a 100 by 100 sign it ends near (70, 35), where the arrow at (68, 36) takes
    // over.
    cairo_arc(cr, w * 0.42, h * 0.38, w * 0.28, -0.9, -0.1);
    setColour(cr, rgb(0xffffff));
    cairo_set_line_width(cr, line * 1.3);
    cairo_stroke(cr);
    arrow(cr, w * 0.68, h * 0.36, w * 0.12, w * 0.14, 0.2, 1);
    setColour(cr, rgb(0xffffff));
    cairo_fill(cr);
}

void drawExit(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
    roundRect(cr, w * 0.14, h * 0.04, w * 0.72, h * 0.94, w * 0.3);
    flat(cr, rgb(0x1e1a16), line, rgb(0x6a5a4a));
    // The door leaf hangs on the opening's left edge, and its top slopes down towards the free
    // side, which makes it look swung open.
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

void drawRope(cairo_t* cr, const std::string& l, double w, double h) {
    // Both looks use ropeLength, whose thickness and twist come from w alone, so a rope and its
    // end match when their rectangles are equally wide.
    if (has(l, "end")) return ropeEnd(cr, w, h);
    ropeLength(cr, w, 0, h);
}

}  // namespace art
