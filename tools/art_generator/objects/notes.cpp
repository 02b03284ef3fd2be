// Numbers, arrows and notes: digits, the decimal point, arrows, hint notes and the reel cursors.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "objects/object_kit.h"
#include "objects/objects.h"

namespace art {
namespace {

// A note with small digits, or switch marks (L, M, R) on the stage-6 hint.
void hint(cairo_t* cr, const std::string& label, double w, double h, bool symbols) {
    const double s = std::min(w, h);
    std::string marks;
    const size_t colon = label.find(':');
    // Only what follows the first colon is read, so digits in the words before it do not become
    // marks. Without a colon the whole label is read.
    const std::string body = label.substr(colon == std::string::npos ? 0 : colon + 1);
    for (char c : body) {
        // Everything else, such as spaces and commas, is dropped. The letters count only as
        // capitals.
        if ((c >= '0' && c <= '9') || c == 'L' || c == 'M' || c == 'R') marks.push_back(c);
    }
    roundRect(cr, 0.5, 0.5, w - 1, h - 1, s * 0.12);
    flat(cr, rgb(0xfff8dc), std::max(0.5, s * 0.04), rgb(0xb9a46a));
    // The note's paper is already painted, so a label without marks leaves a blank note.
    if (marks.empty()) return;
    const int n = static_cast<int>(marks.size());
    // More than four marks go on two rows if the note is high enough. Five marks on a note 40 by
    // 30 pass, as 30 is more than 24; rounding up then gives 3 to a row, with two on the second,
    // starting from the left.
    const int rows = n > 4 && h > w * 0.6 ? 2 : 1;
    const int perRow = (n + rows - 1) / rows;
    const double cellW = (w - 2) / perRow, cellH = (h - 2) / rows;
    for (int i = 0; i < n; ++i) {
        const double cx = 1 + cellW * (i % perRow + 0.5), cy = 1 + cellH * (i / perRow + 0.5);
        const char c = marks[i];
        if (c >= '0' && c <= '9' && symbols) {
            drawSwitchPicture(cr, c - '0', cx, cy, std::min(cellW, cellH) * 0.36);
        } else if (c >= '0' && c <= '9') {
            // drawDigit fills a box that starts at the origin, so the origin moves to the top left
            // of a box 90% of the cell's size, centred in the cell.
            cairo_save(cr);
            cairo_translate(cr, cx - cellW * 0.45, cy - cellH * 0.45);
            drawDigit(cr, c, cellW * 0.9, cellH * 0.9, rgb(0x3a3f48), rgb(0xfff8dc));
            cairo_restore(cr);
        } else {
            // The switch it means: left red, middle yellow, right blue, as the switches are.
            const Rgb colour = c == 'L' ? rgb(0xe8574f) : c == 'M' ? rgb(0xf4c542) : rgb(0x35a7c9);
            circle(cr, cx, cy, std::min(cellW, cellH) * 0.36);
            flat(cr, colour, 0.6);
        }
    }
}

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

// The outline's thickness is taken off the width allowed for the text, since half of it lies
// outside the glyph on either side.
void drawDigit(cairo_t* cr, char digit, double w, double h, Rgb ink, Rgb edge) {
    const std::string text(1, digit);
    const double outline = std::max(0.6, h * 0.12);
    centredText(cr, text, w / 2, h / 2, h * 1.0, w - outline, ink, outline, edge);
}

void drawNumeral(cairo_t* cr, const Subject& s) {
    const std::string& sheet = s.sheet;
    Rgb ink = rgb(0xffffff), edge = rgb(0x2a2e36);
    // The comma keeps both assignments under the one `if`, so ink and edge change together. The
    // prefixes exclude each other, so at most one of these tests applies, and other sheets keep
    // the white and dark default.
    if (startsWith(sheet, "lv23")) ink = rgb(0x2a2e36), edge = rgb(0xf6f3e8);
    if (startsWith(sheet, "lv20")) ink = rgb(0xffe27a), edge = rgb(0x5a3a10);
    if (startsWith(sheet, "lv03") || startsWith(sheet, "lv16") || startsWith(sheet, "lv40"))
        ink = rgb(0xff6a5a), edge = rgb(0x4a1010);
    if (startsWith(sheet, "lv38")) ink = rgb(0x7cf06a), edge = rgb(0x103a10);
    // The label must have at least one character, as back() on an empty string is undefined.
    drawDigit(cr, s.label.back(), s.w, s.h, ink, edge);
}

void drawDecimalPoint(cairo_t* cr, double w, double h) {
    // The smaller limit wins, so the point fits a narrow box as well as a low one. Its lower edge
    // stays 0.6 of the radius above the bottom, which leaves room for the outline.
    const double r = std::min(w * 0.3, h * 0.14);
    circle(cr, w / 2, h - r * 1.6, r);
    flat(cr, rgb(0xffffff), r * 0.5, rgb(0x2a2e36));
}

// Stage 25's hint shows its switches' pictures instead of digits; a hint of arrows is drawn as
// arrows.
void drawHint(cairo_t* cr, const Subject& s) {
    // These are the first two UTF-8 bytes shared by all the arrows that drawArrow knows, so one
    // search finds any of them. The whole label is then passed on and has to consist of arrows
    // only.
    if (s.label.find("\xe2\x86") != std::string::npos) return drawArrow(cr, s.label, s.w, s.h);
    hint(cr, s.label, s.w, s.h, startsWith(s.sheet, "lv25"));
}

void drawArrow(cairo_t* cr, const std::string& label, double w, double h) {
    const double s = std::min(w, h);
    const auto one = [&](const std::string& a, double cx, double cy, double size) {
        double dx = 0, dy = 0;
        if (a == "↑") dy = -1;
        if (a == "↓") dy = 1;
        if (a == "←") dx = -1;
        if (a == "→") dx = 1;
        // The double arrow is made of two shorter ones, back to back on either side of the centre,
        // and the single call below paints both.
        if (a == "↔") {
            arrow(cr, cx + size * 0.22, cy, size * 0.5, size * 0.6, 1, 0);
            arrow(cr, cx - size * 0.22, cy, size * 0.5, size * 0.6, -1, 0);
        } else {
            arrow(cr, cx, cy, size * 0.9, size * 0.7, dx, dy);
        }
        flat(cr, rgb(0xffffff), size * 0.06, rgb(0x3a3f48));
    };
    std::vector<std::string> arrows;
    // Each arrow is three bytes in UTF-8, so a label of six bytes holds two. A space or any other
    // one-byte character between them would shift all the later cuts.
    for (size_t i = 0; i < label.size(); i += 3) arrows.push_back(label.substr(i, 3));
    if (arrows.size() == 1) {
        one(arrows[0], w / 2, h / 2, s * 0.9);
        return;
    }
    // A hint note with a row (or two) of arrows.
    roundRect(cr, 1, 1, w - 2, h - 2, s * 0.12);
    flat(cr, rgb(0xfff8dc), 0.8, rgb(0xb9a46a));
    // There are always two rows here, with the odd arrow in the upper one: five give 3 and 2, and
    // two arrows stand one above the other.
    const int perRow = static_cast<int>((arrows.size() + 1) / 2);
    const double cellW = (w - 4) / perRow, cellH = (h - 4) / 2;
    for (size_t i = 0; i < arrows.size(); ++i) {
        const double cx = 2 + cellW * (i % perRow + 0.5), cy = 2 + cellH * (i / perRow + 0.5);
        one(arrows[i], cx, cy, std::min(cellW, cellH));
    }
}

void drawCursor(cairo_t* cr, const std::string& label, double w, double h) {
    if (label == "line") {  // the win line beside the reels, the same on either side
        roundRect(cr, w * 0.1, h * 0.38, w * 0.8, h * 0.24, h * 0.12);
        flat(cr, rgb(0xe8412a), std::max(0.5, h * 0.05), rgb(0xffe27a));
        return;
    }
    // Any label but this one points right. The two directions share their heights and swap the x
    // positions 0.15 and 0.85.
    const bool left = label == "◀";
    cairo_move_to(cr, left ? w * 0.85 : w * 0.15, h * 0.18);
    cairo_line_to(cr, left ? w * 0.15 : w * 0.85, h * 0.5);
    cairo_line_to(cr, left ? w * 0.85 : w * 0.15, h * 0.82);
    cairo_close_path(cr);
    flat(cr, label == "line" ? rgb(0xe8412a) : rgb(0xffffff), std::max(0.5, w * 0.06),
         rgb(0x3a3f48));
}

}  // namespace art
