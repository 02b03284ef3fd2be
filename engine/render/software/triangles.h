#pragma once

#include "engine/render/render_queue.h"
#include "engine/render/software/quad_blit.h"

// Drawing textured triangles straight into 32-bit pixels, for everything the quad blitter
// cannot take: turned, tilted and scaled sprites, the strips of trails.
namespace engine::software {

// x, y in target pixels (origin top left); u, v normalised to the image.
struct TexturedVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
};

enum class Sampling {
    // The texel floor(u · width), floor(v · height), clamped to the image.
    Nearest,
    // The four texels around the coordinate weighted by its distance from their centres
    // (at (i + 0.5) / width), each channel on its own, clamped at the image's edges.
    Bilinear,
};

// Draws indexCount / 3 triangles (a trailing partial triangle is ignored), each from three
// indices into vertices[0, vertexCount). A pixel belongs to a triangle when its centre lies
// inside it, with vertex positions first rounded to 1/256 pixel; a centre on an edge belongs
// to the triangle only across a top or left edge, so a pixel on an edge shared by two
// triangles is drawn exactly once. It shows `image` (null: the plain colour `color`) sampled
// at the texture coordinate interpolated linearly at the pixel centre, tinted and blended as
// drawQuad does. A triangle with an index out of range, a coordinate that is not finite or
// lies more than 2^20 pixels from the origin, no area, or texture coordinates that would
// reach beyond 2^30 texels where it is drawn, draws nothing; so does an empty image.
void drawTriangles(const PixelTarget& target, const ClipRect& clip, const Image* image,
                   const TexturedVertex* vertices, int vertexCount, const int* indices,
                   int indexCount, Color4B color, BlendMode blend, Sampling sampling);

// The image resampled to width × height pixels (each at least 1): every pixel the texel
// drawTriangles shows at its centre when the whole image is stretched over exactly width × height
// pixels from the origin, so that an upright picture shown at that size can be copied one texel
// to a pixel instead. An empty image, or an empty size, gives an empty image.
Image resampled(const Image& image, int width, int height, Sampling sampling);

}  // namespace engine::software
