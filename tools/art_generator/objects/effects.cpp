// Light, fire and the rest that flashes or drifts: twinkles, flames, gas, sparks, thunder, blade
// streaks, beams, the energy ball and dirt.
#include <algorithm>
#include <cmath>
#include <string>

#include "objects/object_kit.h"
#include "objects/objects.h"

namespace art {

// Each function paints one effect straight into the caller's cairo context, sized from w and h
// with the origin at the top left corner. Where a label is passed, it picks the variant or
// animation frame. Shapes are laid down back to front, so the order of fills decides what stays
// visible. The functions share no data and can be called in any order, but the source, line width
// and line join they set stay behind in the context.
void drawTwinkle(cairo_t* cr, const std::string& l, double w, double h) {
    const bool bright = has(l, "bright");
    const double r = std::min(w, h) / 2;
    starPath(cr, w / 2, h / 2, r * 0.98, r * 0.22, 4);
    setColour(cr, bright ? rgb(0xffffff) : rgb(0xfff2a0));
    cairo_fill(cr);
    // The bright core, at 0.3 r, bulges past the star's notches at 0.22 r; the plain one, at 0.2
    // r, stays inside them.
    circle(cr, w / 2, h / 2, r * (bright ? 0.3 : 0.2));
    setColour(cr, rgb(0xffd84a));
    cairo_fill(cr);
}

void drawFlame(cairo_t* cr, const std::string& l, double w, double h) {
    const int frame = has(l, "2") ? 1 : has(l, "3") ? 2 : 0;
    // Frames lean left, upright, right: -0.08 w, 0, +0.08 w. A label with neither 2 nor 3 gets the
    // left lean.
    const double sway = (frame - 1) * w * 0.08;
    // Scaling shrinks a tongue towards its foot at 0.97 h, so the tips land at about 0.02 h, 0.29
    // h and 0.57 h. The sway is not scaled, which keeps all three tips on one vertical line.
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
    // Largest first, or the outer tongue would cover the inner ones.
    tongue(1.0, rgb(0xe8412a));
    tongue(0.72, rgb(0xf39c32));
    tongue(0.42, rgb(0xffe27a));
}

void drawGas(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h);
    // Centre x as a share of w, centre y as a share of h, radius as a share of the shorter side.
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
    // A second pass, so that no neighbouring puff paints over a highlight.
    for (const auto& p : puffs) {
        circle(cr, w * p[0] - r * p[2] * 0.3, h * p[1] - r * p[2] * 0.3, r * p[2] * 0.45);
        cairo_set_source_rgba(cr, 0.8, 0.95, 0.55, 0.7);
        cairo_fill(cr);
    }
}

void drawSpark(cairo_t* cr, const std::string& l, double w, double h) {
    const double r = std::min(w, h) / 2;
    const bool second = has(l, "2");
    // The spell returns early, so a 2 in its label changes nothing.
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

void drawThunder(cairo_t* cr, const std::string& l, double w, double h) {
    int frame = 0;
    // The last digit from 1 to 9 wins; without one the frame stays 0, the same as for 1.
    for (char c : l)
        if (c >= '1' && c <= '9') frame = c - '1';
    const double jag = w * (0.2 + 0.05 * frame);
    double x = w / 2;
    cairo_move_to(cr, x, 0);
    for (int i = 1; i <= 6; ++i) {
        // Adding the frame flips the zigzag between successive frames, and the swing narrows
        // downwards. In frame 0 the first point is at 0.675 w and the last at 0.45 w.
        x = w / 2 + ((i + frame) % 2 ? jag : -jag) * (1 - i / 8.0);
        cairo_line_to(cr, x, h * i / 6.0);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    setColour(cr, rgb(0xfff27a), 0.9);
    cairo_set_line_width(cr, w * 0.22);
    // Preserving the path lets the thin white core follow the same zigzag.
    cairo_stroke_preserve(cr);
    setColour(cr, rgb(0xffffff));
    cairo_set_line_width(cr, w * 0.08);
    cairo_stroke(cr);
}

void drawBlade(cairo_t* cr, double w, double h) {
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
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(g);
}

void drawBeam(cairo_t* cr, const std::string& l, double w, double h) {
    const bool head = has(l, "head");
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.3, 0.8, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.3, 0.4, 0.85, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 0.4, 0.85, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.8, 1, 0);
    if (head) {
        cairo_move_to(cr, 0, h * 0.1);
        cairo_line_to(cr, w * 0.8, h * 0.1);
        cairo_curve_to(cr, w, h * 0.1, w, h * 0.9, w * 0.8, h * 0.9);
        cairo_line_to(cr, 0, h * 0.9);
        cairo_close_path(cr);
    } else {
        // The body widens from 0.2 h to 0.8 h, ending on the span from 0.1 h to 0.9 h that the
        // head starts with.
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

void drawEnergyBall(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2;
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 0.6, 0.9, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.75, 0.2, 0.55, 1, 0.6);
    // Alpha reaches 0 exactly at the circle's radius, so no hard edge shows.
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.4, 1, 0);
    circle(cr, w / 2, h / 2, r);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void drawDirt(cairo_t* cr, double w, double h) {
    const double puffs[][3] = {
        {0.3, 0.4, 0.28}, {0.6, 0.35, 0.3}, {0.45, 0.65, 0.32}, {0.72, 0.66, 0.24}};
    for (const auto& p : puffs) {
        // Clods stretch with the rectangle, while their highlights below stay round.
        ellipse(cr, w * p[0], h * p[1], w * p[2], h * p[2] * 0.9);
        setColour(cr, rgb(0x7a5a3a));
        cairo_fill(cr);
    }
    for (const auto& p : puffs) {
        circle(cr, w * p[0] - w * 0.05, h * p[1] - h * 0.05, std::min(w, h) * 0.06);
        setColour(cr, rgb(0x9a7a5a));
        cairo_fill(cr);
    }
}

}  // namespace art
