// The walls and floors that fill a stage from side to side.
#include <algorithm>
#include <cmath>
#include <string>

#include "screens/screens.h"

namespace art {
namespace {

// Fills walls and floors with repeating patterns. drawWall and drawFloor first test the label,
// then look for a part of the sheet's file name, and fall back to a striped wall or a plank floor.
// brickWall serves two of the walls: it covers the area with mortar, then lays bricks 1 point
// smaller on each side, so the mortar shows as joints 2 points wide. Odd rows start half a brick
// to the left to stagger the joints. The tint comes from row and x rather than chance, so the same
// wall comes out each time.
void brickWall(cairo_t* cr, double w, double h, Rgb brick, Rgb mortar, double bw, double bh) {
    cairo_rectangle(cr, 0, 0, w, h);
    setColour(cr, mortar);
    cairo_fill(cr);
    int row = 0;
    for (double y = 0; y < h; y += bh, ++row) {
        for (double x = (row % 2) ? -bw / 2 : 0; x < w; x += bw) {
            roundRect(cr, x + 1, y + 1, bw - 2, bh - 2, 2);
            setColour(cr, mix(brick, rgb(0xffffff), ((row * 7 + static_cast<int>(x)) % 5) * 0.02));
            cairo_fill(cr);
        }
    }
}

}  // namespace

void drawWall(cairo_t* cr, const std::string& sheet, const std::string& l, double w, double h) {
    if (has(l, "box")) {
        verticalGradient(cr, w, h, rgb(0xe0b880), rgb(0xc89a60));
        for (double x = 40; x < w; x += 80) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x, h);
        }
        setColour(cr, rgb(0xb08050), 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Leaves before the skirting board at the end, which the other walls share.
        return;
    }
    if (sheet.find("up3") != std::string::npos) {
        brickWall(cr, w, h, rgb(0xa9a49a), rgb(0x7a766e), 40, 20);
    } else if (sheet.find("up5") != std::string::npos) {
        brickWall(cr, w, h, rgb(0x6a7a9a), rgb(0x4a5670), 48, 24);
        // The flame, centred at 114 with radius 7, reaches down to 121 and so overlaps the top of
        // its holder at 120.
        for (double x : {80.0, 240.0}) {  // torches
            roundRect(cr, x - 3, 120, 6, 20, 2);
            flat(cr, rgb(0x6b4424), 1);
            circle(cr, x, 114, 7);
            setColour(cr, rgb(0xf39c32), 0.9);
            cairo_fill(cr);
        }
    } else {
        verticalGradient(cr, w, h, rgb(0xf6ead2), rgb(0xe8d6b4));
        for (double x = 0; x < w; x += 16) {
            cairo_rectangle(cr, x, 0, 8, h);
            setColour(cr, rgb(0xffffff), 0.18);
            cairo_fill(cr);
        }
        // A window with sky.
        roundRect(cr, 200, 60, 80, 70, 6);
        flat(cr, rgb(0xa8dcf5), 4, rgb(0xb9844a));
        cairo_move_to(cr, 240, 60);
        cairo_line_to(cr, 240, 130);
        cairo_move_to(cr, 200, 95);
        cairo_line_to(cr, 280, 95);
        setColour(cr, rgb(0xb9844a));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // The skirting board goes on last, over the bottom 14 points of the pattern; its lighter top
    // edge of 3 points is painted over the darker strip.
    cairo_rectangle(cr, 0, h - 14, w, 14);
    setColour(cr, rgb(0x8a5a3a));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h - 14, w, 3);
    setColour(cr, rgb(0xa9703a));
    cairo_fill(cr);
}

void drawFloor(cairo_t* cr, const std::string& sheet, const std::string& l, double w, double h) {
    // The label is tested before the sheet name, so a ground or box label wins on the low3 and
    // low5 sheets too.
    if (has(l, "ground")) {
        verticalGradient(cr, w, h, rgb(0xe8574f), rgb(0xb8302a));
        cairo_rectangle(cr, 0, 0, w, 8);
        setColour(cr, rgb(0xf4c542));
        cairo_fill(cr);
        return;
    }
    if (has(l, "box")) {
        verticalGradient(cr, w, h, rgb(0xc89a60), rgb(0xa87a40));
        return;
    }
    if (sheet.find("low3") != std::string::npos || sheet.find("low5") != std::string::npos) {
        const bool dark = sheet.find("low5") != std::string::npos;
        const Rgb a = dark ? rgb(0x5a6078) : rgb(0xb8b0a0),
                  b = dark ? rgb(0x4a5068) : rgb(0xa49c8c);
        for (double y = 0; y < h; y += 32) {
            for (double x = 0; x < w; x += 32) {
                cairo_rectangle(cr, x, y, 32, 32);
                // Column plus row decides the colour: the tile at (32, 0) gives 1 and takes a, the
                // one at (32, 32) gives 2 and takes b.
                setColour(cr, (static_cast<int>(x / 32 + y / 32) % 2) ? a : b);
                cairo_fill(cr);
            }
        }
        return;
    }
    verticalGradient(cr, w, h, rgb(0xc98b4a), rgb(0xa86a34));
    for (double y = 0; y < h; y += 22) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    setColour(cr, rgb(0x8a5428));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

}  // namespace art
