#pragma once

// The pictures of the sprite sheets, drawn as vector art from each rectangle's label and sheet.
#include <cairo.h>

#include <string>

#include "art_manifest.h"

struct SDL_Surface;

namespace art {

// What a rectangle is drawn as; the painter picks it from the label's words and the sheet
// (choose_drawing.cpp), and drawing_table.cpp names the drawing that draws each.
enum class Drawing {
    Generic,  // a rounded, shaded object in a colour from its label
    Hidden,   // an opacity-0 rectangle: a window or area left clear
    Background,
    Wall,
    Floor,
    Hero,
    Pot,
    Switch,
    Lever,
    Lamp,
    Button,
    DirectionButton,
    Dial,
    Digit,
    DecimalPoint,
    ReelStrip,
    ReelSymbol,
    Press,
    Rock,
    Shadow,
    Monster,
    Claw,
    Cable,
    Weight,
    Trapdoor,
    Pit,
    Box,
    Barrel,
    Twinkle,
    Flame,
    Gas,
    Rope,
    Block,
    Frame,
    NamePlate,
    StageTile,
    LockedTile,
    TextButton,
    IconButton,
    Item,
    ItemSlot,
    Letter,
    Spark,
    Thunder,
    Blade,
    Knife,
    Sign,
    IronBall,
    Crack,
    Floorboard,
    Arrow,
    Hint,
    Caption,
    CommandWindow,
    CommandLine,
    Cursor,
    Exit,
    Treasure,
    Clock,
    Needle,
    Meter,
    Paddle,
    Ball,
    Beam,
    EnergyBall,
    Dirt,
    Tray,
    Sword,
    Bolt,
    Pedestal,    // stage 4's exchange object
    Picture,     // the update dialog's and the ending's pictures
    FloorPlate,  // a plate in the floor that something resting on it presses
};
// How many drawings there are; a new one goes at the end of the list, before this.
constexpr int kDrawingCount = static_cast<int>(Drawing::FloorPlate) + 1;

const char* nameOf(Drawing drawing);

// The drawing for a rectangle of `sheet` labelled `label`, `width` × `height` points.
Drawing chooseDrawing(const std::string& sheet, const std::string& label, float width,
                      float height);

// The stage index (0 to 39) whose hero a hero rectangle shows; -1 when it is no one's.
int heroStageOf(const std::string& sheet, const std::string& label);

// Draws `rect` into `cr`, whose origin is the rectangle's top left, in points. Draws nothing
// outside 0..width × 0..height.
void paintRect(cairo_t* cr, const std::string& sheet, const ArtRect& rect);

// The whole sheet at `scale` pixels per point, transparent outside its rectangles, in
// ARGB8888 with straight alpha. The caller frees it.
SDL_Surface* paintSheet(const ArtSheet& sheet, float scale);

// Lets the text face and Cairo's caches go; call once, after the last picture.
void releaseCaches();

}  // namespace art
