#pragma once

#include <SDL2/SDL_render.h>

#include "engine/render/software/quad_blit.h"

namespace engine {

// Reads two triangles (six indices into `vertices`) as one rectangle the software blitter can
// draw: they must share a diagonal of an axis-aligned rectangle in pixels, each texture
// coordinate must follow one axis (a flip is fine, a quarter turn is not), and all four corners
// must have one colour. Leaves `quad`'s blend mode alone.
bool readAxisAlignedQuad(const SDL_Vertex* vertices, const int* indices, software::Quad& quad);

// True when the quad shows its texels one to a pixel (within a hundredth), so drawing the
// nearest texel looks exactly like filtering.
bool showsTexelsOneToOne(const software::Quad& quad, int imageWidth, int imageHeight);

}  // namespace engine
