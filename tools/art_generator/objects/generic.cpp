// A rounded, shaded object in a colour taken from its label, for what no other drawing names.
#include <algorithm>
#include <cmath>
#include <string>

#include "objects/object_kit.h"
#include "objects/objects.h"

namespace art {

void drawGeneric(cairo_t* cr, const std::string& label, double w, double h) {
    const Rgb c = colourOf(label);
    const double m = std::max(0.5, std::min(w, h) * 0.08);
    const double line = lineFor(w, h);
    groundShadow(cr, w / 2, h - m * 0.9, (w - 2 * m) * 0.45, m * 0.6, 0.25);
    roundRect(cr, m, m, w - 2 * m, h - 2 * m * 1.3, std::min(w, h) * 0.25);
    shade(cr, c, m, h - m, line);
    gloss(cr, m, m, w - 2 * m, h - 2 * m);
    // A small emblem so different things differ in more than colour.
    const uint32_t k = hashOf(label);
    const double cx = w / 2, cy = h / 2 - m * 0.3, r = std::min(w, h) * 0.16;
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

}  // namespace art
