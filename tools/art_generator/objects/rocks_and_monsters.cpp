// Rocks, the shadows they cast as they fall, monsters and the iron ball.
#include <algorithm>
#include <cmath>
#include <string>

#include "objects/object_kit.h"
#include "objects/objects.h"

namespace art {
namespace {

// Draws rocks, their shadows, monsters and the iron ball, each scaled to its own w by h rectangle.
// Words in the label choose the shape and colour of rocks and monsters, while the shadow and the
// ball have a single look. Each drawing lays its main body first and then adds marks over it, so
// the order of the steps matters.
const Rgb kStone = rgb(0x8d8a86);

}  // namespace

void drawRock(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    const bool piece = has(l, "chip") || has(l, "fragment");
    const Rgb c = has(l, "boulder") ? rgb(0x9a8a78) : kStone;
    // A margin of 6% of the shorter side keeps the outline within the rectangle, where the
    // painter's clip would otherwise cut it.
    const double m = std::min(w, h) * 0.06;
    cairo_move_to(cr, w * 0.2, h - m);
    // A piece is a sharp five-cornered polygon and a whole rock three joined curves. Both go on
    // from the point set above, and colour is chosen apart from shape, so a boulder's fragment
    // keeps the boulder's brown.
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
    if (!piece) {
        ellipse(cr, w * 0.36, h * 0.3, w * 0.12, h * 0.06);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
        cairo_fill(cr);
        cairo_move_to(cr, w * 0.55, h * 0.45);
        cairo_line_to(cr, w * 0.62, h * 0.58);
        cairo_line_to(cr, w * 0.58, h * 0.7);
        // Moving here starts a second crack in the same path, so one stroke draws both.
        cairo_move_to(cr, w * 0.3, h * 0.62);
        cairo_line_to(cr, w * 0.4, h * 0.7);
        setColour(cr, darker(c, 0.45));
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    }
}

void drawShadow(cairo_t* cr, double w, double h) {
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 0, 0, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_save(cr);
    cairo_translate(cr, 0, h / 2);
    cairo_scale(cr, 1, h / w);
    cairo_translate(cr, 0, -h / 2 * w / h + h / 2 * 0);
    cairo_restore(cr);
    // Half-widths of 0.48w and 0.45h leave a narrow clear edge, so the ellipse isn't cut at the
    // sides.
    ellipse(cr, w / 2, h / 2, w * 0.48, h * 0.45);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void drawMonster(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    // The first match wins: a label with both "slow" and "quick" gives the green monster. A label
    // with none of these words gives purple.
    const Rgb c = has(l, "slow")      ? rgb(0x6cc04a)
                  : has(l, "fastest") ? rgb(0xe8574f)
                  : has(l, "quick")   ? rgb(0x35a7c9)
                                      : rgb(0x8e6bd1);
    groundShadow(cr, w / 2, h * 0.93, w * 0.4, h * 0.05);
    cairo_move_to(cr, w * 0.08, h * 0.9);
    cairo_curve_to(cr, w * 0.02, h * 0.3, w * 0.3, h * 0.1, w * 0.5, h * 0.1);
    cairo_curve_to(cr, w * 0.7, h * 0.1, w * 0.98, h * 0.3, w * 0.92, h * 0.9);
    // The hem runs right to left in four scallops of 0.21w, from 0.92w to 0.08w, where the outline
    // began. The number and width of the scallops must still make 0.84w together if either
    // changes.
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
        // Pupils sit 0.14w from the middle and the whites 0.16w, and a little lower, so the eyes
        // look inwards and down.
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

void drawIronBall(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) * 0.46;
    const double line = lineFor(w, h);
    // The ball rests 0.03h above the bottom edge. In a 100 by 100 rectangle r is 46 and the ball
    // spans 5 to 97.
    circle(cr, w / 2, h - r - h * 0.03, r);
    cairo_pattern_t* g =
        cairo_pattern_create_radial(w / 2 - r * 0.35, h - r * 1.4, r * 0.1, w / 2, h - r, r * 1.1);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.6, 0.62, 0.66);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.13, 0.15);
    cairo_set_source(cr, g);
    // The path is kept so that the outline below follows the same circle. The pattern can be let
    // go at once because the context holds its own reference.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, rgb(0x111111));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

}  // namespace art
