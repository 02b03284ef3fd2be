// Holes and floors: trap doors, pits, floorboards and cracks.
#include <algorithm>
#include <cmath>
#include <string>

#include "objects/object_kit.h"
#include "objects/objects.h"

namespace art {
namespace {

// The stages lay a trap door or a hole with its bottom edge on the floor's top edge, and a
// falling hero drops behind the floor there. So the hole is drawn as its far half, cut by the
// rectangle's bottom edge: the floor's edge in front of it is the hole's front lip, and the hero
// vanishes into the hole instead of sliding down in front of its rim.
void floorHolePath(cairo_t* cr, double w, double h, double inset) {
    const double rx = w / 2 - inset, ry = h * 0.62 - inset;
    cairo_save(cr);
    cairo_translate(cr, w / 2, h);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Looking down into the hole: the far wall catches the light in a crescent under the rim, the
// depth below it is black.
void floorHoleInside(cairo_t* cr, double w, double h, double inset, Rgb wall) {
    floorHolePath(cr, w, h, inset);
    setColour(cr, rgb(0x070605));
    cairo_fill(cr);
    const double rx = w / 2 - inset, ry = h * 0.62 - inset;
    cairo_save(cr);
    floorHolePath(cr, w, h, inset);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_translate(cr, w / 2, h);
    cairo_move_to(cr, -rx, 0);
    cairo_save(cr);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_scale(cr, rx * 0.9, ry * 0.55);
    cairo_arc_negative(cr, 0, 0, 1, 2 * M_PI, M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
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
    floorHolePath(cr, w, h, line / 2);
    flat(cr, rim, line, darker(rim, 0.5));
}

// The lid lifted on its hinge at the back, showing its underside.
void liftedLid(cairo_t* cr, double w, double h, double line) {
    cairo_move_to(cr, w * 0.14, h * 0.62);
    cairo_line_to(cr, w * 0.2, h * 0.04);
    cairo_line_to(cr, w * 0.46, h * 0.02);
    cairo_line_to(cr, w * 0.48, h * 0.4);
    cairo_close_path(cr);
    shade(cr, darker(kWood, 0.15), 0, h * 0.6, line);
}

// A shut lid is an oval lying flat under the hero's feet.
void shutLid(cairo_t* cr, double w, double h, double line, Rgb lid, bool planks) {
    ellipse(cr, w / 2, h * 0.6, w * 0.48, h * 0.34);
    flat(cr, darker(lid, 0.55), line, darker(lid, 0.7));
    ellipse(cr, w / 2, h * 0.56, w * 0.44, h * 0.3);
    shade(cr, lid, h * 0.26, h * 0.86, line);
    if (!planks) return;
    for (double x : {w * 0.35, w * 0.5, w * 0.65}) {
        cairo_move_to(cr, x, h * 0.3);
        cairo_line_to(cr, x, h * 0.82);
    }
    setColour(cr, darker(lid, 0.35));
    cairo_set_line_width(cr, line * 0.7);
    cairo_stroke(cr);
}

void pitAtTheFloorsEdge(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    if (has(l, "closed")) return shutLid(cr, w, h, line, rgb(0x9a8a70), false);
    floorHoleRim(cr, w, h, line * 2, rgb(0x8a7a62));
    floorHoleInside(cr, w, h, line * 2, rgb(0x8a7a62));
}

}  // namespace

void drawTrapdoor(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    if (!has(l, "open")) return shutLid(cr, w, h, line, kWood, true);
    floorHoleRim(cr, w, h, line * 2, rgb(0x3a2c22));
    floorHoleInside(cr, w, h, line * 2, rgb(0x8a6a4a));
    liftedLid(cr, w, h, line);
}

void drawPit(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    if (has(l, "floor")) return pitAtTheFloorsEdge(cr, l, w, h);
    if (has(l, "closed")) {
        ellipse(cr, w / 2, h * 0.6, w * 0.46, h * 0.3);
        shade(cr, rgb(0x9a8a70), h * 0.3, h * 0.9, line);
        return;
    }
    ellipse(cr, w / 2, h * 0.58, w * 0.47, h * 0.36);
    flat(cr, rgb(0x5a4a3a), line, rgb(0x2a2018));
    ellipse(cr, w / 2, h * 0.62, w * 0.4, h * 0.28);
    setColour(cr, rgb(0x0e0c0a));
    cairo_fill(cr);
}

void drawCrack(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    const int stage = has(l, "open") ? 3 : has(l, "wider") ? 2 : 1;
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

void drawFloorboard(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    const Rgb c = rgb(0xb0a48e);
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

}  // namespace art
