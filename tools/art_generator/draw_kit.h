#pragma once

// Small drawing helpers shared by the painters: colours, rounded shapes and the flat look (a
// fill, a darker outline, a soft highlight and a shade at the bottom).
#include <cairo.h>

#include <cstdint>
#include <string>

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb rgb(uint32_t hex);
Rgb mix(Rgb a, Rgb b, double t);
inline Rgb darker(Rgb c, double t = 0.35) {
    return mix(c, {0, 0, 0}, t);
}
inline Rgb lighter(Rgb c, double t = 0.35) {
    return mix(c, {1, 1, 1}, t);
}
// A pleasant colour taken from a label, the same every time.
// Labels are matched in lower case, by the words they hold.
std::string lower(const std::string& s);
inline bool has(const std::string& label, const char* word) {
    return label.find(word) != std::string::npos;
}

Rgb colourOf(const std::string& label);
uint32_t hashOf(const std::string& label);

void setColour(cairo_t* cr, Rgb c, double alpha = 1);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);

// Fills the current path in `fill` shaded from lighter at `top` to darker at `bottom`, then
// outlines it in a dark version of the colour, `line` wide. The path is consumed.
void shade(cairo_t* cr, Rgb fill, double top, double bottom, double line);
// Fills the current path flat and outlines it. The path is consumed.
void flat(cairo_t* cr, Rgb fill, double line, Rgb edge);
void flat(cairo_t* cr, Rgb fill, double line);
// Fills 0..w × 0..h from `top` at the top to `bottom` at the bottom.
void verticalGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom);
// A white gloss streak in the upper left of a box.
void gloss(cairo_t* cr, double x, double y, double w, double h);
// A soft dark ellipse on the ground.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.3);
// A star with `points` tips.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turn = 0);
// Text centred on (cx, cy), at most `maxWidth` wide, in the game's Japanese face; `outline` > 0
// rings it in `edge`.
void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                 double maxWidth, Rgb ink, double outline = 0, Rgb edge = {0, 0, 0});
// Lets the face that centredText loaded go.
void releaseFace();
// A filled arrow pointing along (dx, dy) (a unit direction), centred on (cx, cy).
void arrow(cairo_t* cr, double cx, double cy, double length, double width, double dx, double dy);

}  // namespace art
