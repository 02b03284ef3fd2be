#pragma once

// The drawings of the screens: backgrounds, walls and floors, the menus' tiles and buttons,
// captions, frames and the command window, each drawing into 0..w × 0..h points. `l` is the
// label in lower case, `label` as the manifest writes it, `sheet` the sheet's file name.
#include <cairo.h>

#include <string>

#include "draw_kit.h"
#include "words.h"
#include "subject.h"

namespace art {

// backgrounds.cpp
void drawBackground(cairo_t* cr, const Subject& s);

// rules.cpp: the rules page (howto.png).
void drawRules(cairo_t* cr, double w, double h);

// walls_and_floors.cpp
void drawWall(cairo_t* cr, const std::string& sheet, const std::string& l, double w, double h);
void drawFloor(cairo_t* cr, const std::string& sheet, const std::string& l, double w, double h);

// menus.cpp
// `l` is "stage N", N from 1 to 40.
void drawStageTile(cairo_t* cr, const std::string& l, double w, double h);
void drawLockedTile(cairo_t* cr, double w, double h);
void drawTextButton(cairo_t* cr, const std::string& l, double w, double h);
void drawIconButton(cairo_t* cr, const std::string& l, double w, double h);

// captions_and_frames.cpp
void drawCaption(cairo_t* cr, const std::string& sheet, const std::string& l, double w, double h);
void drawUpdatePicture(cairo_t* cr, double w, double h);
void drawNamePlate(cairo_t* cr, double w, double h);
void drawFrame(cairo_t* cr, const std::string& l, double w, double h);
void drawItemSlot(cairo_t* cr, const std::string& l, double w, double h);

// command_window.cpp
void drawCommandWindow(cairo_t* cr, const std::string& l, double w, double h);
void drawCommandLine(cairo_t* cr, const std::string& l, double w, double h);

}  // namespace art
