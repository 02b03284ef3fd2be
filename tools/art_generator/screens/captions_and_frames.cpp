// Captions, the update picture, name plates, frames and item slots.
#include <algorithm>
#include <cmath>
#include <string>

#include "heroes/hero.h"
#include "screens/screens.h"

namespace art {

// Tests run from top to bottom and the first match draws and returns. The rfind call at position 0
// is a prefix test, so "left" gets its translated, backed caption only on sheets whose names start
// with "lv20". Elsewhere it falls to the last line, which draws the label itself.
void drawCaption(cairo_t* cr, const std::string& sheet, const std::string& l, double w, double h) {
    if (l == "left" && sheet.rfind("lv20", 0) == 0) {
        roundRect(cr, 1, 2, w - 2, h - 4, h * 0.3);
        setColour(cr, rgb(0x000000), 0.45);
        cairo_fill(cr);
        centredText(cr, words("art.caption.left"), w / 2, h / 2, h * 0.48, w - 6, rgb(0xffe27a));
        return;
    }
    if (has(l, "clear time")) {
        centredText(cr, words("art.caption.clear_time"), w / 2, h / 2, h * 0.9, w - 4,
                    rgb(0xffe27a), 2, rgb(0x3a2a10));
        return;
    }
    if (has(l, "line 1")) {
        // Two rows share the picture: at h 100 they centre on 27 and 73 with text size 36.
        centredText(cr, words("art.ending.all_heroes"), w / 2, h * 0.27, h * 0.36, w - 4,
                    rgb(0xffffff));
        centredText(cr, words("art.ending.beaten"), w / 2, h * 0.73, h * 0.36, w - 4,
                    rgb(0xffffff));
        return;
    }
    if (has(l, "line 2")) {
        centredText(cr, words("art.ending.thanks"), w / 2, h / 2, h * 0.6, w - 4, rgb(0xffe27a));
        return;
    }
    if (has(l, "the end")) {
        centredText(cr, words("art.ending.the_end"), w / 2, h / 2, h * 0.6, w - 4, rgb(0xffffff), 3,
                    rgb(0xe8574f));
        return;
    }
    centredText(cr, l, w / 2, h / 2, h * 0.6, w - 4, rgb(0xffffff));
}

void drawUpdatePicture(cairo_t* cr, double w, double h) {
    roundRect(cr, 2, 2, w - 4, h - 4, 14);
    shade(cr, rgb(0x4a7fd6), 0, h, 2);
    // Counting from 0, these are the heroes of stages 21, 27, 34 and 40. Their boxes are 52 wide
    // and 60 apart, ending at x 244, and stand 6 points above the bottom edge.
    const int shown[] = {20, 26, 33, 39};
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 12 + i * 60, h - 66);
        drawHero(cr, 52, 60, shown[i], {});
        cairo_restore(cr);
    }
    starPath(cr, 40, 24, 14, 6, 5);
    starPath(cr, 216, 20, 10, 4, 5);
    setColour(cr, rgb(0xffe27a));
    cairo_fill(cr);
}

void drawNamePlate(cairo_t* cr, double w, double h) {
    // Translucent, so a machine that reaches up under the plate still shows through it.
    roundRect(cr, 0.5, 1.5, w - 1, h - 3, (h - 3) / 2);
    setColour(cr, rgb(0x1a2038), 0.62);
    // Keeps the pill's path, so the gold rim follows exactly the shape just filled.
    cairo_fill_preserve(cr);
    setColour(cr, rgb(0xf4c542), 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void drawFrame(cairo_t* cr, const std::string& l, double w, double h) {
    if (has(l, "darkness")) {
        cairo_rectangle(cr, 0, 0, w, h);
        setColour(cr, rgb(0x000000));
        cairo_fill(cr);
        return;
    }
    if (has(l, "meter")) {
        roundRect(cr, 0.5, 0.5, w - 1, h - 1, h * 0.45);
        // The rim scales with the meter but never gets thinner than half a point: 1.4 at h 10, 0.5
        // at h 3.
        flat(cr, rgb(0x2a2e36), std::max(0.5, h * 0.14), rgb(0xdfe3e8));
        return;
    }
    // This must be tested before "slot", which a "slot bar" label contains too.
    if (has(l, "slot bar")) {
        roundRect(cr, 0.5, 0.5, w - 1, h - 1, 6);
        flat(cr, rgb(0x3a2a1a), 1, rgb(0xf4c542));
        return;
    }
    if (has(l, "slot")) {
        roundRect(cr, 2, 2, w - 4, h - 4, 4);
        flat(cr, rgb(0xfff8dc), 1, rgb(0xb9a46a));
        return;
    }
    // A dialog's nine-slice: the corners stay within the 16-point caps.
    roundRect(cr, 1.5, 1.5, w - 3, h - 3, std::min(12.0, std::min(w, h) / 3));
    // The radius is a third of the shorter side, at most 12: 8 for a side of 24, 12 from 36 up.
    // With the 1.5 inset the curve ends by 13.5, inside the cap, and the 3-wide outline covers
    // exactly the outer 3 points.
    setColour(cr, rgb(0x27345a));
    cairo_fill_preserve(cr);
    setColour(cr, rgb(0xffffff));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawItemSlot(cairo_t* cr, const std::string& l, double w, double h) {
    const bool selected = has(l, "selected");
    roundRect(cr, 2, 2, w - 4, h - 4, 10);
    setColour(cr, selected ? rgb(0xfff2a0) : rgb(0x1a2038), selected ? 0.5 : 0.45);
    cairo_fill_preserve(cr);
    setColour(cr, selected ? rgb(0xf4c542) : rgb(0xffffff), selected ? 1 : 0.8);
    // Half of the wider outline is 1.75, which still fits in the 2-point margin, so the selected
    // frame is not clipped.
    cairo_set_line_width(cr, selected ? 3.5 : 2);
    cairo_stroke(cr);
}

}  // namespace art
