// The pieces of the small games inside stages: the paddle, the ball and the coloured blocks.
#include <algorithm>
#include <cmath>
#include <string>

#include "objects/object_kit.h"
#include "objects/objects.h"

namespace art {

// The corner radius of 0.35 of the height is half the body's own height of 0.7, so both ends come
// out as full half circles. The range given to shade is the body's top and bottom, 0.15 to 0.85;
// move one and the other has to follow.
void drawPaddle(cairo_t* cr, double w, double h) {
    roundRect(cr, 0.5, h * 0.15, w - 1, h * 0.7, h * 0.35);
    shade(cr, rgb(0x35a7c9), h * 0.15, h * 0.85, lineFor(w, h));
    gloss(cr, 0.5, h * 0.15, w - 1, h * 0.7);
}

void drawBall(cairo_t* cr, double w, double h) {
    circle(cr, w / 2, h / 2, std::min(w, h) * 0.46);
    setColour(cr, rgb(0xffffff));
    // Keeps the circle as the current path so that the stroke below outlines the same shape; a
    // plain fill would clear it.
    cairo_fill_preserve(cr);
    setColour(cr, rgb(0x3a3f48));
    cairo_set_line_width(cr, std::min(w, h) * 0.1);
    cairo_stroke(cr);
}

void drawBlock(cairo_t* cr, const std::string& l, double w, double h) {
    // The first match wins, so the order decides for a label that holds two colour names. The
    // names are in lower case, so the label has to be too.
    const Rgb c = has(l, "red")      ? rgb(0xe8574f)
                  : has(l, "green")  ? rgb(0x6cc04a)
                  : has(l, "yellow") ? rgb(0xf4c542)
                  : has(l, "purple") ? rgb(0x8e6bd1)
                  : has(l, "blue")   ? rgb(0x4a7fd6)
                                     : colourOf(l);
    // A cell of a block fills its square so neighbouring cells join into one piece.
    const double cell = std::min(w, h);
    // The half point keeps rounding from adding a sliver of a cell. A box 30.3 by 10 has cells at
    // 0, 10 and 20, and 30 + 0.5 is past its width. A larger remainder still gets a whole cell,
    // which then runs over the edge.
    for (double y = 0; y + 0.5 < h; y += cell) {
        for (double x = 0; x + 0.5 < w; x += cell) {
            cairo_rectangle(cr, x, y, cell, cell);
            setColour(cr, c);
            cairo_fill(cr);
            const double b = cell * 0.16;
            // The lit bevel is one L-shaped strip along the top and left, 16% of the cell wide.
            // The dark one below mirrors it, and the two meet on the diagonals of the top right
            // and bottom left corners.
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

}  // namespace art
