#pragma once

// The one table from what a rectangle is drawn as (chooseDrawing's answer) to the drawing that
// draws it.
#include <cairo.h>

#include "painter.h"
#include "subject.h"

namespace art {

// Draws `s` as `drawing`; a Hidden rectangle stays clear.
void draw(cairo_t* cr, Drawing drawing, const Subject& s);

}  // namespace art
