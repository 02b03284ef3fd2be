#pragma once

// The drawings of the things in the stages, by kind, each drawing into 0..w × 0..h points. `l`
// is the label in lower case, `label` as the manifest writes it.
#include <cairo.h>

#include <string>

#include "draw_kit.h"
#include "subject.h"

namespace art {

// generic.cpp
void drawGeneric(cairo_t* cr, const std::string& label, double w, double h);

// controls.cpp
void drawSwitch(cairo_t* cr, const std::string& l, double w, double h);
void drawLever(cairo_t* cr, const std::string& l, double w, double h);
void drawLamp(cairo_t* cr, const std::string& l, double w, double h);
void drawButton(cairo_t* cr, const std::string& l, double w, double h);
void drawDirectionButton(cairo_t* cr, const std::string& l, double w, double h);
void drawDial(cairo_t* cr, double w, double h);
void drawBolt(cairo_t* cr, double w, double h);
void drawFloorPlate(cairo_t* cr, double w, double h);
// Picture `n` (0 to 4, and on round) of stage 25's switches, centred on (cx, cy), `r` in radius.
void drawSwitchPicture(cairo_t* cr, int n, double cx, double cy, double r);

// machines.cpp
void drawReelSymbol(cairo_t* cr, const std::string& l, double w, double h);
void drawReelStrip(cairo_t* cr, double w, double h);
void drawPress(cairo_t* cr, const std::string& l, double w, double h);
void drawClaw(cairo_t* cr, const std::string& l, double w, double h);
void drawCable(cairo_t* cr, double w, double h);
void drawWeight(cairo_t* cr, double w, double h);
void drawClock(cairo_t* cr, double w, double h);
void drawNeedle(cairo_t* cr, double w, double h);
void drawMeter(cairo_t* cr, const std::string& l, double w, double h);

// floors.cpp
void drawTrapdoor(cairo_t* cr, const std::string& l, double w, double h);
void drawPit(cairo_t* cr, const std::string& l, double w, double h);
void drawCrack(cairo_t* cr, const std::string& l, double w, double h);
void drawFloorboard(cairo_t* cr, const std::string& l, double w, double h);

// props.cpp
void drawPot(cairo_t* cr, const std::string& l, double w, double h);
void drawBox(cairo_t* cr, const std::string& l, double w, double h);
void drawBarrel(cairo_t* cr, const std::string& l, double w, double h);
void drawTreasure(cairo_t* cr, double w, double h);
void drawTray(cairo_t* cr, double w, double h);
void drawPedestal(cairo_t* cr, const std::string& l, double w, double h);
void drawSign(cairo_t* cr, double w, double h);
void drawExit(cairo_t* cr, double w, double h);
void drawRope(cairo_t* cr, const std::string& l, double w, double h);

// rocks_and_monsters.cpp
void drawRock(cairo_t* cr, const std::string& l, double w, double h);
void drawShadow(cairo_t* cr, double w, double h);
void drawMonster(cairo_t* cr, const std::string& l, double w, double h);
void drawIronBall(cairo_t* cr, double w, double h);

// effects.cpp
void drawTwinkle(cairo_t* cr, const std::string& l, double w, double h);
void drawFlame(cairo_t* cr, const std::string& l, double w, double h);
void drawGas(cairo_t* cr, double w, double h);
void drawSpark(cairo_t* cr, const std::string& l, double w, double h);
void drawThunder(cairo_t* cr, const std::string& l, double w, double h);
void drawBlade(cairo_t* cr, double w, double h);
void drawBeam(cairo_t* cr, const std::string& l, double w, double h);
void drawEnergyBall(cairo_t* cr, double w, double h);
void drawDirt(cairo_t* cr, double w, double h);

// items.cpp
void drawItem(cairo_t* cr, const std::string& l, double w, double h);
void drawLetter(cairo_t* cr, const std::string& label, double w, double h);
void drawKnife(cairo_t* cr, double w, double h);
void drawSword(cairo_t* cr, double w, double h);

// game_pieces.cpp
void drawPaddle(cairo_t* cr, double w, double h);
void drawBall(cairo_t* cr, double w, double h);
void drawBlock(cairo_t* cr, const std::string& l, double w, double h);

// notes.cpp
// A digit 0-9 as a picture, filling the box.
void drawDigit(cairo_t* cr, char digit, double w, double h, Rgb ink, Rgb edge);
// The digit a label ends with, in the colours of its stage's sheet.
void drawNumeral(cairo_t* cr, const Subject& s);
void drawDecimalPoint(cairo_t* cr, double w, double h);
void drawArrow(cairo_t* cr, const std::string& label, double w, double h);
void drawHint(cairo_t* cr, const Subject& s);
void drawCursor(cairo_t* cr, const std::string& label, double w, double h);

}  // namespace art
