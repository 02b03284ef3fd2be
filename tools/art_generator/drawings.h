#pragma once

// The painters behind paintRect, each drawing into 0..w × 0..h points.
#include <cairo.h>

#include <string>

#include "draw_kit.h"
#include "painter.h"

namespace art {

// How a hero looks in a picture.
struct HeroLook {
    bool fallen = false;
    bool burnt = false;
    bool frozen = false;
    bool flat = false;
    bool super = false;       // the bigger, glowing hero at the end of a row
    bool facingLeft = false;  // turned to what comes from the left
};
HeroLook heroLookOf(const std::string& label);

void drawHero(cairo_t* cr, double w, double h, int stageIndex, const HeroLook& look);
void drawObject(cairo_t* cr, Drawing drawing, const std::string& sheet, const std::string& label,
                double w, double h);
void drawScreen(cairo_t* cr, Drawing drawing, const std::string& sheet, const std::string& label,
                double w, double h);
// The rules page (howto.png).
void drawRules(cairo_t* cr, double w, double h);
// A digit 0-9 as a picture, filling the box.
void drawDigit(cairo_t* cr, char digit, double w, double h, Rgb ink, Rgb edge);

}  // namespace art
