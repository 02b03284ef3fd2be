#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/render_queue.h"

// Drawing axis-aligned rectangles straight into 32-bit pixels, for the software renderer:
// almost everything a frame holds is an unrotated sprite, and blending those row by row is
// several times cheaper than handing them to a general triangle rasteriser.
namespace engine::software {

// Pixels as 0xAARRGGBB words with straight (not premultiplied) alpha; stride in pixels.
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

struct ClipRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// The columns of one image row between its first and last pixel whose alpha is not 0
// (first > last: the whole row is clear), and whether every pixel between them is translucent
// (alpha neither 0 nor 255), so that none can be skipped or copied.
struct ColumnSpan {
    int first = 0;
    int last = -1;
    bool translucent = false;
};

// A picture's pixels (0xAARRGGBB, straight alpha, rows packed), with what the drawing may skip.
class Image {
  public:
    Image() = default;
    // pixels must hold width × height words; anything else makes an empty image.
    Image(int width, int height, std::vector<uint32_t> pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    const uint32_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    // Every pixel has alpha 255.
    bool opaque() const { return opaque_; }
    ColumnSpan visibleColumns(int y) const { return visible_[static_cast<size_t>(y)]; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
    bool opaque_ = false;
    std::vector<ColumnSpan> visible_;
};

// One rectangle in target pixels (origin top left, x0 < x1 and y0 < y1), showing the part of
// the image between the normalised texture coordinates (u0, v0) at its top-left corner and
// (u1, v1) at its bottom-right corner (u0 > u1 mirrors it), tinted by a colour whose alpha
// scales the picture's.
struct BlitQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Color4B color{255, 255, 255, 255};
    BlendMode blend = BlendMode::Alpha;
};

// A pixel belongs to the rectangle when its centre lies inside [x0, x1) × [y0, y1); it shows
// the texel nearest to the texture coordinate at that centre. Alpha blending is
// dst = src·a + dst·(1 − a) for colour and a + dst·(1 − a) for alpha; additive blending adds
// src·a to the colour, saturating, and keeps the target's alpha.
void drawQuad(const PixelTarget& target, const ClipRect& clip, const Image& image,
              const BlitQuad& quad);

// The same rectangle in the quad's colour alone (a plain-colour node).
void fillQuad(const PixelTarget& target, const ClipRect& clip, const BlitQuad& quad);

}  // namespace engine::software
