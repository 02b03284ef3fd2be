// The stage select's tiles and the buttons of the menus.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "heroes/hero.h"
#include "screens/screens.h"

namespace art {
namespace {

// The stage select's icon of stage `n` (1 to 40): a coloured tile, the hero and the number.
void stageTile(cairo_t* cr, int n, double w, double h) {
    // Stages 1 to 20 are green and 21 to 40 blue. The badge's rim and number use darker shades of
    // the same colour.
    const Rgb c = n <= 20 ? rgb(0x6cc04a) : rgb(0x4a7fd6);
    roundRect(cr, 1, 1, w - 2, h - 2, 9);
    shade(cr, c, 0, h, 1.5);
    roundRect(cr, 4, 4, w - 8, h - 8, 7);
    setColour(cr, rgb(0xffffff), 0.28);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.22, h * 0.16);
    // Stages count from 1 and heroes from 0. The hero's box starts 0.22 w in and 0.16 h down,
    // leaving room at the top left for the number.
    drawHero(cr, w * 0.74, h * 0.78, n - 1, {});
    cairo_restore(cr);
    // Drawn after the hero so the number stays readable. The badge has a fixed size, covering 3 to
    // 23 points both ways whatever the tile's size.
    circle(cr, 13, 13, 10);
    flat(cr, rgb(0xffffff), 1.2, darker(c, 0.5));
    centredText(cr, std::to_string(n), 13, 13.5, 12, 16, darker(c, 0.55));
}

// Back (to the title, or from a stage to the select) turns round; the page buttons of the
// stage select, which sit where back would on the other page, are flat triangles of another
// colour, so the two never look alike side by side.
void returnArrow(cairo_t* cr, double cx, double cy, double s) {
    // With s 100 and the centre at 0, the shaft rises from (20, 20) to (20, -2), turns through a
    // quarter circle to (5, -17) and runs left to x -8. The caller sets the colour.
    const double r = s * 0.15;
    cairo_move_to(cr, cx + s * 0.2, cy + s * 0.2);
    cairo_line_to(cr, cx + s * 0.2, cy - s * 0.02);
    // y points down, so going from 0 to -90 degrees turns from right to up. Plain cairo_arc would
    // raise the end angle to 270 degrees and sweep the other three quarters.
    cairo_arc_negative(cr, cx + s * 0.2 - r, cy - s * 0.02, r, 0, -M_PI / 2);
    cairo_line_to(cr, cx - s * 0.08, cy - s * 0.02 - r);
    cairo_set_line_width(cr, s * 0.11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    const double y = cy - s * 0.02 - r;
    // The head's base is at -0.06 s, so the shaft, ending at -0.08 s, runs slightly into it and
    // leaves no gap.
    cairo_move_to(cr, cx - s * 0.28, y);
    cairo_line_to(cr, cx - s * 0.06, y - s * 0.15);
    cairo_line_to(cr, cx - s * 0.06, y + s * 0.15);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// `dx` is the direction: 1 points right and -1 mirrors the triangle to the left. Stroking the
// outline before filling it rounds the corners and adds 0.03 s all round, in the source colour the
// caller has set.
void pageTriangle(cairo_t* cr, double cx, double cy, double s, double dx) {
    cairo_move_to(cr, cx + dx * s * 0.22, cy);
    cairo_line_to(cr, cx - dx * s * 0.14, cy - s * 0.22);
    cairo_line_to(cr, cx - dx * s * 0.14, cy + s * 0.22);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

}  // namespace

void drawLockedTile(cairo_t* cr, double w, double h) {
    roundRect(cr, 1, 1, w - 2, h - 2, 9);
    shade(cr, rgb(0x9aa0a8), 0, h, 1.5);
    // From pi to 2 pi the arc passes over the top, left to right, and the line carries on down the
    // right leg. The left leg is a separate piece. Both legs end at 0.5 h, behind the lock's body,
    // which starts at 0.46 h and so must be drawn after them.
    cairo_arc(cr, w / 2, h * 0.42, w * 0.15, M_PI, 2 * M_PI);
    cairo_line_to(cr, w / 2 + w * 0.15, h * 0.5);
    cairo_move_to(cr, w / 2 - w * 0.15, h * 0.5);
    cairo_line_to(cr, w / 2 - w * 0.15, h * 0.42);
    setColour(cr, rgb(0x4a4f58));
    cairo_set_line_width(cr, w * 0.07);
    cairo_stroke(cr);
    roundRect(cr, w * 0.27, h * 0.46, w * 0.46, h * 0.34, 4);
    shade(cr, rgb(0xf4c542), h * 0.46, h * 0.8, 1.2);
    circle(cr, w / 2, h * 0.6, w * 0.05);
    roundRect(cr, w / 2 - w * 0.02, h * 0.6, w * 0.04, h * 0.11, 1);
    setColour(cr, rgb(0x4a4f58));
    cairo_fill(cr);
}

// Labels are compared whole, and one that matches nothing gives an orange button with "?".
void drawTextButton(cairo_t* cr, const std::string& l, double w, double h) {
    std::string text = "?";
    Rgb c = rgb(0xf39c32);
    if (l == "play") text = words("art.button.play"), c = rgb(0xe8574f);
    if (l == "ranking") text = words("art.button.ranking"), c = rgb(0x4a7fd6);
    if (l == "how to play") text = words("art.button.how_to_play"), c = rgb(0x3fb27f);
    if (l == "more apps") text = words("art.button.more_apps"), c = rgb(0x8e6bd1);
    if (l == "time attack") text = words("art.button.time_attack"), c = rgb(0xe8574f);
    if (l == "new app") text = "NEW", c = rgb(0xe8412a);
    const double r = h * 0.45;
    // A darker plate lies under the face and shows as a lower edge: at h 50 the plate ends at 48
    // and the face at 43. The text centres on the face, not on the whole button, and its width w -
    // h keeps it clear of the round ends.
    roundRect(cr, 1, h * 0.08 + 1, w - 2, h * 0.9 - 2, r);
    setColour(cr, darker(c, 0.35));
    cairo_fill(cr);
    roundRect(cr, 1, 1, w - 2, h * 0.84, r);
    shade(cr, c, 0, h * 0.84, 1.5);
    gloss(cr, 1, 1, w - 2, h * 0.84);
    centredText(cr, text, w / 2, h * 0.43, h * 0.5, w - h, rgb(0xffffff), h * 0.08,
                darker(c, 0.45));
}

void drawIconButton(cairo_t* cr, const std::string& l, double w, double h) {
    const double s = std::min(w, h), cx = w / 2, cy = h / 2;
    Rgb c = rgb(0xf39c32);
    if (l == "close") c = rgb(0xe8574f);
    if (l == "twitter" || l == "tweet") c = rgb(0x1d9bf0);
    if (l == "facebook") c = rgb(0x3b5998);
    if (l == "line") c = rgb(0x06c755);
    if (l == "more apps") c = rgb(0x8e6bd1);
    if (l == "back") c = rgb(0x3fb27f);
    if (has(l, "page")) c = rgb(0xf39c32);
    // The dark disc reaches 0.49 s below the centre and the face only 0.42 s, which leaves a rim
    // at the bottom. Most symbols are shifted up by 0.02 s to centre on the face.
    circle(cr, cx, cy + s * 0.03, s * 0.46);
    setColour(cr, darker(c, 0.35));
    cairo_fill(cr);
    circle(cr, cx, cy - s * 0.02, s * 0.44);
    shade(cr, c, 0, h, std::max(0.8, s * 0.04));
    // Set after shading because the shapes below, including returnArrow and pageTriangle, fill or
    // stroke with the current source.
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
        // i % 2 picks the column and i / 2 the row, making a two by two grid of squares filled
        // together.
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
        // Any label not handled above ends here too, on the default orange unless a colour was
        // chosen for it.
        ellipse(cr, cx - s * 0.02, cy + s * 0.02, s * 0.2, s * 0.15);
        circle(cr, cx + s * 0.12, cy - s * 0.1, s * 0.1);
        cairo_fill(cr);
        cairo_move_to(cr, cx - s * 0.2, cy - s * 0.02);
        cairo_line_to(cr, cx - s * 0.3, cy - s * 0.16);
        cairo_line_to(cr, cx - s * 0.05, cy - s * 0.02);
        cairo_move_to(cr, cx + s * 0.2, cy - s * 0.12);
        cairo_line_to(cr, cx + s * 0.3, cy - s * 0.08);
        cairo_line_to(cr, cx + s * 0.2, cy - s * 0.04);
        cairo_fill(cr);
    }
}

void drawStageTile(cairo_t* cr, const std::string& l, double w, double h) {
    // The number must start at the label's seventh character: "stage 12" gives 12 and so hero 11.
    // Shorter labels must not be passed, since the offset is not checked.
    stageTile(cr, std::atoi(l.c_str() + 6), w, h);
}

}  // namespace art
