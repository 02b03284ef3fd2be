#pragma once

#include "art_manifest.h"

struct SDL_Surface;

namespace engine {
class FontCache;
}

// Draws a readable stand-in for `sheet` at `scale` pixels per point: each rectangle a filled,
// outlined box in a colour taken from its label, with the label inside; full-screen rectangles
// (320 × 480) get a vertical gradient with the label at the top; digit rectangles ("7", "digit 7")
// get the digit, big; a label whose last word is "frame" ("dialog frame") is a nine-slice and
// gets a double outline and no text. Outside the rectangles the sheet is transparent. The caller
// frees it.
SDL_Surface* paintStandIn(const ArtSheet& sheet, float scale, engine::FontCache& fonts);
