// howto.png: the rules in a few lines with small pictures, and the desktop's keys.
#include <cmath>
#include <string>
#include <vector>

#include "screens/screens.h"

namespace art {
namespace {

// Paints the rules page from top to bottom: background and heading, a two-column grid of cells,
// then a dark box with the computer keys. drawRules lays out the page, calls picture for the
// drawing in each rule's cell and drawKeys for the box, and drawKeys places one keyChip per key.
// Texts are ids looked up through words(), so the table set with useWords decides the language.
// All steps share cr, whose dash, line width and unfinished path carry over from one to the next.
const Rgb kInk = rgb(0x3a3040);
const Rgb kAccent = rgb(0xe8574f);

// The finger points up with its tip just above (x, y), the spot it touches: the body starts 0.05 s
// higher and is 0.55 s long.
void finger(cairo_t* cr, double x, double y, double s) {
    roundRect(cr, x - s * 0.13, y - s * 0.05, s * 0.26, s * 0.55, s * 0.13);
    flat(cr, rgb(0xffd8b0), s * 0.04, rgb(0x8a5a3a));
    roundRect(cr, x - s * 0.08, y, s * 0.16, s * 0.12, s * 0.05);
    setColour(cr, rgb(0xfff0e0));
    cairo_fill(cr);
}

// Drawn around the origin after the move and the turn, so that it rotates about its own centre (x,
// y). The angle is in radians; save and restore keep the turn from whatever is drawn next.
void phone(cairo_t* cr, double x, double y, double s, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    roundRect(cr, -s * 0.18, -s * 0.32, s * 0.36, s * 0.64, s * 0.06);
    flat(cr, rgb(0x3a3f48), s * 0.03, rgb(0x1a1a1a));
    roundRect(cr, -s * 0.14, -s * 0.26, s * 0.28, s * 0.5, s * 0.03);
    setColour(cr, rgb(0x9fe0ff));
    cairo_fill(cr);
    cairo_restore(cr);
}

void ripple(cairo_t* cr, double x, double y, double s) {
    for (int i = 1; i <= 2; ++i) circle(cr, x, y, s * 0.12 * i);
    setColour(cr, kAccent);
    cairo_set_line_width(cr, s * 0.035);
    cairo_stroke(cr);
}

// The picture of each rule in an s × s square whose centre is (x, y).
void picture(cairo_t* cr, int which, double x, double y, double s) {
    // The case numbers are positions in the rules array of drawRules, so the two must be reordered
    // together. Index 6, the last rule, takes the default.
    switch (which) {
        case 0:  // tap
            ripple(cr, x, y - s * 0.15, s);
            finger(cr, x, y - s * 0.15, s);
            break;
        case 1: {  // drag
            cairo_move_to(cr, x - s * 0.38, y + s * 0.25);
            cairo_curve_to(cr, x - s * 0.2, y - s * 0.3, x + s * 0.1, y - s * 0.3, x + s * 0.2,
                           y - s * 0.2);
            setColour(cr, kAccent);
            cairo_set_line_width(cr, s * 0.05);
            // A dash pattern stays set on cr after the stroke, so it is cleared below; otherwise
            // strokes drawn later would be dashed too.
            const double dashes[] = {s * 0.08, s * 0.05};
            cairo_set_dash(cr, dashes, 2, 0);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            finger(cr, x + s * 0.22, y - s * 0.2, s);
            break;
        }
        case 2:  // tilt
            phone(cr, x, y, s, 0.45);
            // y grows downwards, so these negative angles, about -149 to -109 degrees, lie at the
            // upper left. The phone's last fill left the path empty; cairo_arc would join a
            // leftover point to the arc with a line.
            cairo_arc(cr, x, y, s * 0.42, -2.6, -1.9);
            setColour(cr, kAccent);
            cairo_set_line_width(cr, s * 0.05);
            cairo_stroke(cr);
            arrow(cr, x + s * 0.06, y - s * 0.42, s * 0.18, s * 0.18, 1, 0.2);
            cairo_fill(cr);
            break;
        case 3:  // shake
            phone(cr, x, y, s, -0.15);
            for (int side = -1; side <= 1; side += 2) {
                for (int i = 0; i < 2; ++i) {
                    const double ox = x + side * s * (0.3 + 0.1 * i);
                    cairo_move_to(cr, ox, y - s * 0.15);
                    cairo_line_to(cr, ox, y + s * 0.15);
                }
            }
            setColour(cr, kAccent);
            cairo_set_line_width(cr, s * 0.045);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            break;
        case 4:  // pinch
            // side mirrors the fingertips and arrows through the centre along one diagonal. 0.707
            // is about 1 / √2, so the last two arguments of arrow form a vector of length 1.
            for (int side = -1; side <= 1; side += 2) {
                circle(cr, x + side * s * 0.12, y + side * s * 0.12, s * 0.09);
                flat(cr, rgb(0xffd8b0), s * 0.03, rgb(0x8a5a3a));
                arrow(cr, x + side * s * 0.32, y + side * s * 0.32, s * 0.22, s * 0.18,
                      side * 0.707, side * 0.707);
                setColour(cr, kAccent);
                cairo_fill(cr);
            }
            break;
        case 5:  // several fingers
            for (int i = -1; i <= 1; ++i) {
                roundRect(cr, x + i * s * 0.28 - s * 0.11, y + s * 0.12, s * 0.22, s * 0.14,
                          s * 0.04);
                flat(cr, rgb(0xe8574f), s * 0.03);
                finger(cr, x + i * s * 0.28, y - s * 0.22, s * 0.8);
            }
            break;
        default:  // items from the bar
            for (int i = 0; i < 3; ++i) {
                roundRect(cr, x - s * 0.42 + i * s * 0.29, y + s * 0.1, s * 0.25, s * 0.25,
                          s * 0.05);
                flat(cr, i == 1 ? rgb(0xfff2a0) : rgb(0xffffff), s * 0.03,
                     i == 1 ? rgb(0xf4c542) : rgb(0x9a9aaa));
            }
            // The star sits at the centre of the middle box: across, -0.42 s + 0.29 s + half of
            // 0.25 s = -0.005 s; down, 0.1 s + 0.125 s = 0.225 s.
            starPath(cr, x - s * 0.005, y + s * 0.225, s * 0.1, s * 0.045, 5);
            setColour(cr, rgb(0xf39c32));
            cairo_fill(cr);
            arrow(cr, x, y - s * 0.2, s * 0.3, s * 0.22, 0, -1);
            setColour(cr, kAccent);
            cairo_fill(cr);
            break;
    }
}

// One key of the desktop and what it does: a light chip with the key, the words beside it (the
// ids of both texts).
struct Key {
    const char* key;
    const char* does;
    bool wide;  // the words need the whole width of the box
};

// The keys in the groups a player thinks of: the fingers, the device, the window.
struct KeyGroup {
    const char* name;  // the id of its heading
    std::vector<Key> keys;
};

const KeyGroup kKeyGroups[] = {
    {"art.rules.fingers",
     {{"art.rules.key.click", "art.rules.does.click", false},
      {"art.rules.key.shift_click", "art.rules.does.shift_click", false},
      {"art.rules.key.space", "art.rules.does.space", false},
      {"art.rules.key.t", "art.rules.does.t", false},
      {"art.rules.key.ctrl_drag", "art.rules.does.ctrl_drag", false},
      {"art.rules.key.wheel", "art.rules.does.wheel", false}}},
    {"art.rules.device",
     {{"art.rules.key.arrows", "art.rules.does.arrows", true},
      {"art.rules.key.right_drag", "art.rules.does.right_drag", true},
      {"art.rules.key.u_f", "art.rules.does.u_f", false},
      {"art.rules.key.s", "art.rules.does.s", false}}},
    {"art.rules.window",
     {{"art.rules.key.esc", "art.rules.does.esc", false},
      {"art.rules.key.m", "art.rules.does.m", false},
      {"art.rules.key.f11", "art.rules.does.f11", false},
      {"art.rules.key.f12", "art.rules.does.f12", false}}},
};

constexpr double kKeyRow = 19;
constexpr double kKeyChipW = 66, kKeyChipH = 16;
constexpr double kKeyText = 9;
constexpr double kGroupLine = 12;

// The words are centred in the room that starts 4 points after the chip. With x = 12 and
// wordsWidth = 74, the chip ends at 78 and the words have 82 to 156.
void keyChip(cairo_t* cr, const Key& k, double x, double y, double wordsWidth) {
    roundRect(cr, x, y, kKeyChipW, kKeyChipH, 4);
    flat(cr, rgb(0xf6f3e8), 1, rgb(0x9a9aaa));
    centredText(cr, words(k.key), x + kKeyChipW / 2, y + kKeyChipH / 2, kKeyText, kKeyChipW - 6,
                kInk);
    centredText(cr, words(k.does), x + kKeyChipW + 4 + wordsWidth / 2, y + kKeyChipH / 2, kKeyText,
                wordsWidth, rgb(0xffffff));
}

// Returns the height the keys took.
double drawKeys(cairo_t* cr, double left, double top, double width) {
    const double half = width / 2;
    double y = top;
    for (const KeyGroup& group : kKeyGroups) {
        const Rgb label = rgb(0x9fd8ff);
        centredText(cr, words(group.name), left + width / 2, y + kGroupLine / 2, 8.5, 80, label);
        cairo_set_line_width(cr, 0.6);
        setColour(cr, label, 0.6);
        // A line on either side of the heading: with left = 12 and width = 296 they run from 16 to
        // 130 and from 190 to 304, leaving 60 points around the middle at 160.
        for (double side : {left + 4, left + width / 2 + 30}) {
            cairo_move_to(cr, side, y + kGroupLine / 2);
            cairo_line_to(cr, side + width / 2 - 34, y + kGroupLine / 2);
        }
        cairo_stroke(cr);
        y += kGroupLine;
        int column = 0;
        for (const Key& k : group.keys) {
            if (k.wide) {
                // A wide key cannot share a row, so a row with only its left half filled is closed
                // first.
                if (column == 1) y += kKeyRow;
                keyChip(cr, k, left, y, width - kKeyChipW - 8);
                y += kKeyRow;
                column = 0;
                continue;
            }
            keyChip(cr, k, left + column * half, y, half - kKeyChipW - 8);
            if (column == 1) y += kKeyRow;
            column = 1 - column;
        }
        // Closes a half-filled last row so that the next heading starts below it: three narrow
        // keys would take 12 + 2 × 19 = 50 points.
        if (column == 1) y += kKeyRow;
    }
    return y - top;
}

}  // namespace

// Positions such as 160 are fixed for a page 320 points wide; w only sizes the background and the
// key box. Each panel is painted before the picture and words that lie on it.
void drawRules(cairo_t* cr, double w, double h) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.97, 0.88);
    cairo_pattern_add_color_stop_rgb(g, 1, 1, 0.9, 0.75);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);

    roundRect(cr, 70, 7, 180, 30, 15);
    flat(cr, kAccent, 2, rgb(0xffffff));
    centredText(cr, words("art.rules.heading"), 160, 22, 17, 160, rgb(0xffffff));
    centredText(cr, words("art.rules.goal"), 160, 50, 12, 296, kInk);

    struct Rule {  // the ids of its two lines
        const char* line1;
        const char* line2;
    };
    const Rule rules[] = {
        {"art.rules.tap", "art.rules.tap.how"},
        {"art.rules.drag", "art.rules.drag.how"},
        {"art.rules.tilt", "art.rules.tilt.how"},
        {"art.rules.shake", "art.rules.shake.how"},
        {"art.rules.pinch", "art.rules.pinch.how"},
        {"art.rules.many_fingers", "art.rules.many_fingers.how"},
        {"art.rules.items", "art.rules.items.how"},
    };
    const double cellW = 148, cellH = 42, left = 8, top = 62, gap = 4;
    for (int i = 0; i < 7; ++i) {
        // Rule 5, for example, falls in column 1 of row 2: x = 8 + 156 = 164 and y = 62 + 2 × 46 =
        // 154.
        const double x = left + (i % 2) * (cellW + 8), y = top + (i / 2) * (cellH + gap);
        roundRect(cr, x, y, cellW, cellH, 9);
        flat(cr, rgb(0xffffff), 1.5, rgb(0xe0c090));
        picture(cr, i, x + 26, y + cellH / 2, 36);
        centredText(cr, words(rules[i].line1), x + 96, y + 14, 12, 92, kAccent);
        centredText(cr, words(rules[i].line2), x + 96, y + 30, 9.5, 92, kInk);
    }
    // The eighth cell: what wins.
    {
        const double x = left + cellW + 8, y = top + 3 * (cellH + gap);
        roundRect(cr, x, y, cellW, cellH, 9);
        flat(cr, rgb(0xfff2a0), 1.5, rgb(0xf4c542));
        centredText(cr, words("art.rules.win.line1"), x + cellW / 2, y + 14, 12, cellW - 12, kInk);
        centredText(cr, words("art.rules.win.line2"), x + cellW / 2, y + 30, 14, cellW - 12,
                    kAccent);
    }

    // The desktop's keys, every one a stage needs.
    const double keysTop = top + 4 * (cellH + gap) + 2;
    const double keysBottom = h - 20;
    roundRect(cr, 6, keysTop, w - 12, keysBottom - keysTop, 9);
    flat(cr, rgb(0x2a3550), 1.5, rgb(0xffffff));
    centredText(cr, words("art.rules.on_a_computer"), 160, keysTop + 10, 10.5, 200, rgb(0xffe27a));
    // The returned height is not used, as the box takes its height from h. At h = 480 the keys run
    // from 266 to 454 and the box ends at 460, which leaves no room for another row of 19.
    drawKeys(cr, 12, keysTop + 18, w - 24);
    centredText(cr, words("art.rules.tap_to_start"), 160, h - 9.5, 11, 280, kInk);
}

}  // namespace art
