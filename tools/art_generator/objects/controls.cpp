// What a player presses, pulls, turns or slides: switches, levers, lamps, buttons, dials,
// stage 7's bolt and stage 35's floor plate.
#include <algorithm>
#include <cmath>
#include <string>

#include "objects/object_kit.h"
#include "objects/objects.h"

namespace art {
namespace {

// A wall push switch: a plate with a lamp over a square cap. Up, the cap stands out of the
// plate on its side; pressed ("down"), it is pushed in flush, darker, and the lamp lights.
Rgb switchColour(const std::string& l) {
    return has(l, "left")     ? rgb(0xe8574f)
           : has(l, "middle") ? rgb(0xf4c542)
           : has(l, "right")  ? rgb(0x35a7c9)
                              : rgb(0x4a7fd6);
}

void switchCap(cairo_t* cr, Rgb body, bool pressed, double w, double h, double line) {
    const double size = w * 0.56, x = (w - size) / 2, restY = h * 0.6 - size / 2;
    const double depth = h * 0.06;
    roundRect(cr, x - line, restY - line, size + 2 * line, size + 2 * line, w * 0.12);
    setColour(cr, rgb(0x3a3f48));
    cairo_fill(cr);
    if (pressed) {
        roundRect(cr, x, restY, size, size, w * 0.1);
        shade(cr, darker(body, 0.35), restY, restY + size, line);
        roundRect(cr, x + line, restY + line, size - 2 * line, size * 0.22, w * 0.06);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
        return;
    }
    roundRect(cr, x, restY - depth + size * 0.3, size, size * 0.7 + depth, w * 0.1);
    setColour(cr, darker(body, 0.45));
    cairo_fill(cr);
    roundRect(cr, x, restY - depth, size, size, w * 0.1);
    shade(cr, body, restY - depth, restY - depth + size, line);
    gloss(cr, x, restY - depth, size, size);
}

// Stage 23 shows each dial's digit 3 points left of and 7 above the dial's middle: in the
// picture, centred 17 points in and 17 down. The window is there; right of it the edge of the
// number wheel, and below it the arrow of the turn a tap gives.
constexpr double kDialWindowX = 17, kDialWindowY = 17, kDialWindowSize = 22;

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
    cairo_arc(cr, cx, cy, r, M_PI * 0.15, M_PI * 1.15);
    setColour(cr, rgb(0xf4c542));
    cairo_set_line_width(cr, line * 1.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    arrow(cr, cx + r * std::cos(M_PI * 0.15), cy + r * std::sin(M_PI * 0.15) - r * 0.35, r * 0.9,
          r * 0.9, 0, -1);
    cairo_fill(cr);
}

// Stage 7's bolt is a sliding brass latch laid over the lever, which stands in the lower half
// of the bolt's rectangle: the plate is solid there, so the lever stays hidden until the bolt is
// slid left. Its grip and the arrows on it say which way it goes.
void boltPlate(cairo_t* cr, double w, double h, double line) {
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

Rgb buttonColour(const std::string& l) {
    if (has(l, "+1")) return rgb(0x4a7fd6);
    return has(l, "1")        ? rgb(0xe8574f)
           : has(l, "2")      ? rgb(0x3fb27f)
           : has(l, "3")      ? rgb(0x4a7fd6)
           : has(l, "light")  ? rgb(0xf4c542)
           : has(l, "action") ? rgb(0xe8574f)
           : has(l, "round")  ? rgb(0xf39c32)
                              : rgb(0xe8574f);
}

// Stage 25's switch: a light panel on a base showing picture `n`.
void pictureSwitch(cairo_t* cr, int n, double w, double h, double line) {
    roundRect(cr, w * 0.04, h * 0.08, w * 0.92, h * 0.88, w * 0.18);
    shade(cr, rgb(0x6a7078), 0, h, line);
    roundRect(cr, w * 0.14, h * 0.14, w * 0.72, h * 0.66, w * 0.12);
    shade(cr, rgb(0xf6f3e8), h * 0.14, h * 0.8, line);
    drawSwitchPicture(cr, n, w / 2, h * 0.47, std::min(w, h) * 0.24);
}

void roundButton(cairo_t* cr, Rgb c, bool pressed, double w, double h, double line) {
    const double r = std::min(w, h) * 0.44;
    const double cx = w / 2, cy = h / 2;
    circle(cr, cx, cy + r * 0.12, r);
    flat(cr, rgb(0x4a4f58), line);
    const double lift = pressed ? 0 : r * 0.16;
    circle(cr, cx, cy - lift, r * 0.82);
    shade(cr, pressed ? darker(c, 0.3) : c, cy - lift - r, cy - lift + r, line);
    if (!pressed) gloss(cr, cx - r * 0.8, cy - lift - r * 0.8, r * 1.6, r * 1.6);
}

// A base plate at the bottom, the cap above it; "+1" and "light" buttons carry a mark.
void plateButton(cairo_t* cr, const std::string& l, Rgb c, bool pressed, double w, double h,
                 double line) {
    roundRect(cr, w * 0.04, h * 0.62, w * 0.92, h * 0.34, w * 0.16);
    shade(cr, rgb(0x6a7078), h * 0.62, h * 0.96, line);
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
    if (has(l, "+1")) {
        // The game shows the count on the cap; the base carries a small "up" mark.
        arrow(cr, w / 2, h * 0.84, h * 0.12, w * 0.3, 0, -1);
        setColour(cr, rgb(0xffffff));
        cairo_fill(cr);
    }
    if (has(l, "light")) {
        circle(cr, w / 2, (capTop + capBottom) / 2, w * 0.14);
        setColour(cr, pressed ? rgb(0x806a2a) : rgb(0xfffbe0));
        cairo_fill(cr);
    }
}

}  // namespace

void drawSwitch(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    const bool down = has(l, "down");
    roundRect(cr, w * 0.1, h * 0.08, w * 0.8, h * 0.84, w * 0.2);
    shade(cr, rgb(0xdfe3e8), h * 0.08, h * 0.92, line);
    switchCap(cr, switchColour(l), down, w, h, line);
    circle(cr, w / 2, h * 0.2, w * 0.08);
    setColour(cr, down ? rgb(0x7cf06a) : rgb(0x556055));
    cairo_fill(cr);
    if (down) {
        circle(cr, w / 2, h * 0.2, w * 0.16);
        cairo_set_source_rgba(cr, 0.5, 1, 0.45, 0.35);
        cairo_fill(cr);
    }
}

void drawLever(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    const bool down = has(l, "down");
    roundRect(cr, w * 0.05, h * 0.62, w * 0.9, h * 0.34, h * 0.1);
    shade(cr, kMetal, h * 0.62, h * 0.96, line);
    const double ax = w * 0.5, ay = h * 0.7;
    const double angle = down ? 0.9 : -0.9;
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

void drawLamp(cairo_t* cr, const std::string& l, double w, double h) {
    const bool lit = (has(l, "lit") || has(l, "on")) && !has(l, "dark") && !has(l, "off");
    const double r = std::min(w, h) / 2;
    if (lit) {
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
void drawSwitchPicture(cairo_t* cr, int n, double cx, double cy, double r) {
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
void drawButton(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    if (l.size() == 1 && l[0] >= '0' && l[0] <= '9')
        return pictureSwitch(cr, l[0] - '0', w, h, line);
    const bool pressed = has(l, "pressed") || has(l, "held") || has(l, "down");
    const Rgb c = buttonColour(l);
    if (has(l, "round") || has(l, "action") || std::fabs(w - h) < 2)
        return roundButton(cr, c, pressed, w, h, line);
    plateButton(cr, l, c, pressed, w, h, line);
}

void drawDirectionButton(cairo_t* cr, const std::string& l, double w, double h) {
    const double line = lineFor(w, h);
    roundRect(cr, w * 0.06, h * 0.06, w * 0.88, h * 0.88, std::min(w, h) * 0.25);
    shade(cr, rgb(0x4a4f5a), 0, h, line);
    double dx = 0, dy = 0;
    if (l == "up") dy = -1;
    if (l == "down") dy = 1;
    if (l == "left") dx = -1;
    if (l == "right") dx = 1;
    const double s = std::min(w, h) * 0.5;
    cairo_move_to(cr, w / 2 + dx * s * 0.5, h / 2 + dy * s * 0.5);
    cairo_line_to(cr, w / 2 - dx * s * 0.35 - dy * s * 0.45, h / 2 - dy * s * 0.35 + dx * s * 0.45);
    cairo_line_to(cr, w / 2 - dx * s * 0.35 + dy * s * 0.45, h / 2 - dy * s * 0.35 - dx * s * 0.45);
    cairo_close_path(cr);
    setColour(cr, rgb(0xf2f2f2));
    cairo_fill(cr);
}

void drawDial(cairo_t* cr, double w, double h) {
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

void drawBolt(cairo_t* cr, double w, double h) {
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
void drawFloorPlate(cairo_t* cr, double w, double h) {
    const double line = lineFor(w, h);
    roundRect(cr, w * 0.04, h * 0.12, w * 0.92, h * 0.84, w * 0.12);
    setColour(cr, rgb(0x2a2e3a));
    cairo_fill(cr);
    roundRect(cr, w * 0.1, h * 0.16, w * 0.8, h * 0.72, w * 0.1);
    shade(cr, rgb(0xa88a4a), h * 0.16, h * 0.88, line);
    const double cx = w / 2, cy = h * 0.56, r = std::min(w, h) * 0.2;
    circle(cr, cx, cy, r);
    setColour(cr, rgb(0x5a4418));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    circle(cr, cx, cy, r * 0.4);
    setColour(cr, rgb(0x5a4418));
    cairo_fill(cr);
}

}  // namespace art
