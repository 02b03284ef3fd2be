#pragma once

#include <array>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/render_queue.h"
#include "engine/render/software/picture.h"
#include "engine/render/software/quad_blit.h"
#include "engine/render/software/target_region.h"
#include "engine/render/software/triangles.h"

namespace engine::software {

// Where the design area lands in the target: a design point (x, y) (origin lower left) is the
// pixel (left + x · kx, height − (bottom + y · ky)) (origin top left), and nothing reaches past
// the clip, the letterbox viewport in pixels.
struct FrameMapping {
    float left = 0, bottom = 0, kx = 1, ky = 1, height = 0;
    ClipRect clip;

    // The design area of `designSize` points shown in `viewPort` (frame pixels, origin lower
    // left) of a frame of `frameSize`, on a target of width × height pixels (scaled when they
    // differ). Sizes of zero take the target's.
    static FrameMapping make(Size designSize, Rect viewPort, Size frameSize, int width, int height);
    Point toPixels(Point p) const { return {left + p.x * kx, height - (bottom + p.y * ky)}; }
};

// A quad's corners in target pixels, in the quad's order (bottom left, bottom right, top left,
// top right), texture coordinates clamped to the texture.
using PixelCorners = std::array<TexturedVertex, 4>;

// Reads corners that land on an axis-aligned rectangle with bottom left and bottom right on one
// row and the left corners in one column (a flip is fine, a quarter turn is not) as the rectangle
// the blitter draws. False for any other quad, and for one with no area.
bool readUprightQuad(const PixelCorners& corners, BlitQuad& quad);

// True when the quad shows its texels one to a pixel (within a hundredth), so drawing the
// nearest texel looks exactly like filtering.
bool showsTexelsOneToOne(const BlitQuad& quad, int imageWidth, int imageHeight);

// The pixels a backend keeps for a texture, and the texture's content scale (texels a point).
struct SourceImage {
    Picture* picture = nullptr;  // null: nothing to draw
    float contentScale = 1;

    const Image* image() const { return picture ? &picture->image() : nullptr; }
};

// What the painter asks its backend: the pixels of a texture, which it may make there and then
// (a texture made by another renderer). Null texture never asked.
class ImageSource {
  public:
    virtual SourceImage imageFor(Texture& texture) = 0;

  protected:
    ~ImageSource() = default;
};

// Draws a render queue into 32-bit pixels with the software kernels: upright quads and
// plain-colour ones are blitted row by row, everything else (turned or tilted sprites, sprites
// scaled by their nodes, strips) is rasterised as triangles. An upright picture shown at its own
// size in points is blitted one texel to a pixel at any frame scale, from the picture's copy
// resampled to that scale. Keeps its scratch buffers from frame to frame, so a steady frame
// allocates nothing.
class FramePainter {
  public:
    // Clears the target to black and draws the queue. A frame that opens with opaque pictures
    // tiling the clip is not cleared under them. Returns the draw calls it counts: one per run of
    // commands that share a texture and a blend mode, as a GPU would batch them.
    int paintFrame(const RenderQueue& queue, const PixelTarget& target, const FrameMapping& mapping,
                   ImageSource& images);
    // The same over what the target holds, without clearing.
    int paintOver(const RenderQueue& queue, const PixelTarget& target, const FrameMapping& mapping,
                  ImageSource& images);

  private:
    void paintQuad(const Quad& quad, const SourceImage& source);
    void paintStrip(const RenderQueue& queue, const DrawCommand& command,
                    const SourceImage& source);
    PixelCorners cornersOf(const Quad& quad) const;
    const Image* blitImage(const BlitQuad& rect, const SourceImage& source) const;
    bool openingPicturesCover(const RenderQueue& queue, ImageSource& images);
    void clearOutside(const Region& kept) const;

    PixelTarget target_;
    FrameMapping mapping_;
    std::vector<TexturedVertex> strip_;
    std::vector<int> stripIndices_;
};

}  // namespace engine::software
