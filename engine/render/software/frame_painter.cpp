/*
 * Draws a render queue into a 32-bit pixel target on the CPU. Each entry point first stores the
 * target and mapping as members, because the helpers read them from there. A quad's corners are
 * mapped to target pixels, then go to the row blitter when they form an upright rectangle that is
 * plain colour or shown one texel to a pixel, and to the triangle rasteriser otherwise; strips
 * always take the triangle path. A full frame also clears to black first, leaving out the clip
 * area when the queue's opening pictures are proved to cover it.
 */
#include "engine/render/software/frame_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::software {
namespace {

constexpr uint32_t kBlack = 0xFF000000u;
// The tint that leaves a texel as it is: mul255(x, 255) gives back x.
constexpr Color4B kWhite{255, 255, 255, 255};
// A quad's two triangles, as every backend splits it.
constexpr int kQuadTriangles[6] = {0, 1, 2, 2, 1, 3};

// NaN and infinity can pass or fail the later comparisons in misleading ways, so the coverage test
// rejects them up front.
bool finite(const PixelCorners& corners) {
    return std::all_of(corners.begin(), corners.end(), [](const TexturedVertex& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.u) && std::isfinite(v.v);
    });
}

Sampling samplingOf(const SourceImage& source) {
    return source.picture ? source.picture->sampling() : Sampling::Bilinear;
}

}  // namespace

FrameMapping FrameMapping::make(Size designSize, Rect viewPort, Size frameSize, int width,
                                int height) {
    // Example: a 480 × 320 design in the viewport (20, 0, 960, 640) of a 1000 × 640 frame, on a
    // 500 × 320 target: sx and sy are 0.5, left is 10, kx and ky are 1, and the clip is (10, 0,
    // 480, 320).
    const float outW = static_cast<float>(width), outH = static_cast<float>(height);
    // The order matters: an empty design size falls back to the frame size, which must already
    // have its own fallback. Both end up as divisors below.
    if (frameSize.width <= 0 || frameSize.height <= 0) frameSize = {outW, outH};
    if (designSize.width <= 0 || designSize.height <= 0) designSize = frameSize;
    const float sx = outW / frameSize.width, sy = outH / frameSize.height;
    FrameMapping m;
    m.left = viewPort.origin.x * sx;
    m.bottom = viewPort.origin.y * sy;
    m.kx = viewPort.size.width * sx / designSize.width;
    m.ky = viewPort.size.height * sy / designSize.height;
    m.height = outH;
    // The clip counts rows from the top while the viewport's origin is lower left, so its top is
    // the target height less the viewport's bottom and height.
    m.clip = {static_cast<int>(std::lround(m.left)),
              static_cast<int>(std::lround(outH - m.bottom - viewPort.size.height * sy)),
              static_cast<int>(std::lround(viewPort.size.width * sx)),
              static_cast<int>(std::lround(viewPort.size.height * sy))};
    return m;
}

// The comparisons are exact, so even a slight turn sends a quad to the triangles. Only position
// and texture coordinates are written; colour and blend stay as the caller set them.
bool readUprightQuad(const PixelCorners& c, BlitQuad& quad) {
    const TexturedVertex &bl = c[0], &br = c[1], &tl = c[2], &tr = c[3];
    if (!(bl.y == br.y && tl.y == tr.y && bl.x == tl.x && br.x == tr.x)) return false;
    if (bl.x == br.x || bl.y == tl.y) return false;
    // Edges are sorted so that x0 < x1 and y0 < y1, and a flip survives in the texture
    // coordinates. A mirrored quad with bottom left at x = 50, u = 0 and bottom right at x = 10, u
    // = 1 reads as x0 = 10, u0 = 1, x1 = 50, u1 = 0.
    const TexturedVertex& left = bl.x < br.x ? bl : br;
    const TexturedVertex& right = bl.x < br.x ? br : bl;
    const TexturedVertex& top = tl.y < bl.y ? tl : bl;
    const TexturedVertex& bottom = tl.y < bl.y ? bl : tl;
    quad.x0 = left.x;
    quad.x1 = right.x;
    quad.u0 = left.u;
    quad.u1 = right.u;
    quad.y0 = top.y;
    quad.y1 = bottom.y;
    quad.v0 = top.v;
    quad.v1 = bottom.v;
    return true;
}

// The tolerance is relative: 100 texels across 100.9 pixels pass (0.9 against 1.009), across 98
// they fail (2 against 0.98). The absolute values let flipped quads pass too.
bool showsTexelsOneToOne(const BlitQuad& quad, int imageWidth, int imageHeight) {
    const float texelsAcross = std::fabs(quad.u1 - quad.u0) * static_cast<float>(imageWidth);
    const float texelsDown = std::fabs(quad.v1 - quad.v0) * static_cast<float>(imageHeight);
    const float across = quad.x1 - quad.x0, down = quad.y1 - quad.y0;
    return std::fabs(texelsAcross - across) <= 0.01f * across &&
           std::fabs(texelsDown - down) <= 0.01f * down;
}

PixelCorners FramePainter::cornersOf(const Quad& quad) const {
    const std::array<Point, 4> points = quad.corners();
    const QuadTexCoords& t = quad.coords;
    const float us[4] = {t.left, t.right, t.left, t.right};
    const float vs[4] = {t.bottom, t.bottom, t.top, t.top};
    PixelCorners out;
    for (int i = 0; i < 4; ++i) {
        const Point p = mapping_.toPixels(points[i]);
        // A rectangle listed past its sheet's edge shows the edge, as on every backend.
        out[i] = {p.x, p.y, std::clamp(us[i], 0.0f, 1.0f), std::clamp(vs[i], 0.0f, 1.0f)};
    }
    return out;
}

// The picture itself where the quad shows it one texel to a pixel; else, for a filtered picture
// shown at its own size in points (as nearly every sprite is), its copy resampled to the frame's
// scale, where the quad shows that one to one. Null: the quad is drawn as triangles.
const Image* FramePainter::blitImage(const BlitQuad& rect, const SourceImage& source) const {
    // The caller must have checked that the source has a picture.
    const Image& image = *source.image();
    if (showsTexelsOneToOne(rect, image.width(), image.height())) return &image;
    if (source.picture->sampling() != Sampling::Bilinear || !(source.contentScale > 0))
        return nullptr;
    // Texels over content scale gives points, times kx gives pixels: 200 texels at content scale 2
    // are 100 points, or 150 pixels at kx = 1.5.
    const double width =
        std::round(image.width() * static_cast<double>(mapping_.kx) / source.contentScale);
    const double height =
        std::round(image.height() * static_cast<double>(mapping_.ky) / source.contentScale);
    // Tested while still in double, and written so that NaN fails, which keeps the casts to int in
    // range.
    if (!(width >= 1 && height >= 1 && width * height <= Picture::kLargestCopy)) return nullptr;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    // Asked before scaledTo, so that no copy is made, and none of another size dropped, for a quad
    // that could not use it. A quad showing half the picture still passes, as both its texel span
    // and its width halve.
    if (!showsTexelsOneToOne(rect, w, h)) return nullptr;
    return source.picture->scaledTo(w, h);
}

void FramePainter::paintQuad(const Quad& quad, const SourceImage& source) {
    const PixelCorners corners = cornersOf(quad);
    BlitQuad rect;
    rect.color = quad.color;
    rect.blend = quad.blend;
    if (readUprightQuad(corners, rect)) {
        if (!source.picture) {
            fillQuad(target_, mapping_.clip, rect);
            return;
        }
        if (const Image* shown = blitImage(rect, source)) {
            drawQuad(target_, mapping_.clip, *shown, rect);
            return;
        }
    }
    // Also reached by upright quads whose picture has no one-to-one image to blit.
    drawTriangles(target_, mapping_.clip, source.image(), corners.data(), 4, kQuadTriangles, 6,
                  quad.color, quad.blend, samplingOf(source));
}

void FramePainter::paintStrip(const RenderQueue& queue, const DrawCommand& command,
                              const SourceImage& source) {
    const StripVertex* vertices = queue.stripVertices().data() + command.first;
    strip_.resize(command.count);
    for (uint32_t i = 0; i < command.count; ++i) {
        const Point p = mapping_.toPixels(vertices[i].position);
        strip_[i] = {p.x, p.y, std::clamp(vertices[i].u, 0.0f, 1.0f),
                     std::clamp(vertices[i].v, 0.0f, 1.0f)};
    }
    stripIndices_.clear();
    // Each vertex after the second adds a triangle: four vertices give (0, 1, 2) and (1, 2, 3),
    // and fewer than three give none.
    for (int i = 0; i + 2 < static_cast<int>(command.count); ++i)
        stripIndices_.insert(stripIndices_.end(), {i, i + 1, i + 2});
    drawTriangles(target_, mapping_.clip, source.image(), strip_.data(),
                  static_cast<int>(strip_.size()), stripIndices_.data(),
                  static_cast<int>(stripIndices_.size()), command.color, command.blend,
                  samplingOf(source));
}

int FramePainter::paintFrame(const RenderQueue& queue, const PixelTarget& target,
                             const FrameMapping& mapping, ImageSource& images) {
    target_ = target;
    mapping_ = mapping;
    // An empty region keeps nothing, so the whole target is cleared.
    clearOutside(openingPicturesCover(queue, images) ? clipRegion(target_, mapping_.clip)
                                                     : Region{});
    return paintOver(queue, target, mapping, images);
}

int FramePainter::paintOver(const RenderQueue& queue, const PixelTarget& target,
                            const FrameMapping& mapping, ImageSource& images) {
    target_ = target;
    mapping_ = mapping;
    if (!usable(target_)) return 0;
    int calls = 0;
    const DrawCommand* previous = nullptr;
    for (const DrawCommand& command : queue.commands()) {
        SourceImage source;
        if (command.texture) {
            source = images.imageFor(*command.texture);
            // A skipped command does not become the previous one, so it does not split the run
            // around it in the count.
            if (!source.picture) continue;
        }
        if (!previous || previous->texture != command.texture || previous->blend != command.blend)
            ++calls;
        previous = &command;
        if (command.kind == DrawCommand::Kind::Strip) {
            paintStrip(queue, command, source);
            continue;
        }
        const Quad* quads = queue.quads().data() + command.first;
        for (uint32_t i = 0; i < command.count; ++i) paintQuad(quads[i], source);
    }
    return calls;
}

// A few rectangles of opaque texels, untinted, that do not overlap and add up to the clip's area
// tile it.
bool FramePainter::openingPicturesCover(const RenderQueue& queue, ImageSource& images) {
    const Region whole = clipRegion(target_, mapping_.clip);
    if (whole.empty() || queue.commands().empty()) return false;
    const DrawCommand& first = queue.commands().front();
    if (first.kind != DrawCommand::Kind::Quads || !first.texture || first.blend != BlendMode::Alpha)
        return false;
    const SourceImage source = images.imageFor(*first.texture);
    // A see-through texel would let the uncleared target show.
    if (!source.picture || !source.picture->image().opaque()) return false;
    constexpr int kMostTiles = 4;
    Region tiles[kMostTiles];
    int count = 0;
    int64_t area = 0;
    // Areas are 64-bit so that the products cannot overflow an int.
    const int64_t wanted = static_cast<int64_t>(whole.columns.size()) * whole.rows.size();
    const Quad* quads = queue.quads().data() + first.first;
    for (uint32_t i = 0; i < first.count && count < kMostTiles; ++i) {
        const PixelCorners corners = cornersOf(quads[i]);
        BlitQuad quad;
        if (!finite(corners) || !readUprightQuad(corners, quad) || !(quads[i].color == kWhite))
            return false;
        // A copy resampled here stays in the picture, so drawing the same quad at that size reuses
        // it.
        const Image* shown = blitImage(quad, source);
        if (!shown || !shown->opaque()) return false;
        const Region tile = coveredRegion(target_, mapping_.clip, quad);
        if (tile.empty()) continue;
        // Overlap would count pixels twice: two identical tiles over half the clip would add up to
        // its full area with the other half bare. Ranges are half open, so columns 0–50 and 50–100
        // only touch.
        for (int k = 0; k < count; ++k) {
            const Region& t = tiles[k];
            if (tile.columns.begin < t.columns.end && t.columns.begin < tile.columns.end &&
                tile.rows.begin < t.rows.end && t.rows.begin < tile.rows.end)
                return false;
        }
        tiles[count++] = tile;
        area += static_cast<int64_t>(tile.columns.size()) * tile.rows.size();
        if (area == wanted) return true;
    }
    return false;
}

void FramePainter::clearOutside(const Region& kept) const {
    if (!usable(target_)) return;
    for (int y = 0; y < target_.height; ++y) {
        uint32_t* row = targetRow(target_, y, 0);
        if (kept.empty() || y < kept.rows.begin || y >= kept.rows.end) {
            std::fill_n(row, target_.width, kBlack);
        } else {
            // The kept columns must lie within the target, since their ends serve as fill counts:
            // keeping 20 to 980 of 1000 blackens 20 pixels on each side.
            std::fill_n(row, kept.columns.begin, kBlack);
            std::fill_n(row + kept.columns.end, target_.width - kept.columns.end, kBlack);
        }
    }
}

}  // namespace engine::software
