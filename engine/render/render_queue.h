#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

class Texture;

enum class BlendMode : uint8_t { Alpha, Additive };

// A rectangle of a texture in normalised coordinates, flips applied: u at the left and right
// edges, v at the top and bottom edges (v = 0 is the image's top row).
struct QuadTexCoords {
    float left = 0, right = 1, top = 0, bottom = 1;
};

// One rectangle as a node draws it: `rect` in the node's points, placed on the screen by
// `transform`, showing `coords` of `texture` (null: plain colour) tinted by `color`.
struct Quad {
    Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    Rect rect;
    QuadTexCoords coords;
    Color4B color;
    AffineTransform transform;

    // The corners in screen points: bottom-left, bottom-right, top-left, top-right.
    std::array<Point, 4> corners() const;
};

// A point of a strip in screen points (origin lower left), texture coordinates normalised.
struct StripVertex {
    Point position;
    float u = 0, v = 0;
};

// What the queue holds, in painter's order: a run of quads that share a texture and a blend
// mode, or one triangle strip (n vertices, n − 2 triangles) in one colour.
struct DrawCommand {
    enum class Kind : uint8_t { Quads, Strip };
    Kind kind = Kind::Quads;
    Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    Color4B color;       // a strip's; quads carry their own
    uint32_t first = 0;  // into quads() or stripVertices()
    uint32_t count = 0;  // quads, or the strip's vertices
};

// The frame's draw list. Nodes append; a backend reads it once per frame.
class RenderQueue {
  public:
    RenderQueue() { reserve(kFirstQuads); }
    // Keeps the buffers' room, so a steady frame allocates nothing.
    void clear();
    // Room for `quads` quads before the buffers grow.
    void reserve(size_t quads);
    // From now on quads and strips lying wholly outside `rect` (screen points) are left out:
    // nothing of them could be seen. clear() keeps the rectangle.
    void setCullRect(const Rect& rect) {
        cull_ = rect;
        culling_ = true;
    }
    void addQuad(const Quad& quad);
    // A strip of `count` vertices (fewer than three draw nothing).
    void addTriangleStrip(Texture* texture, BlendMode blend, Color4B color,
                          const StripVertex* vertices, size_t count);
    // A filled rectangle in screen points (fade layers, letterbox).
    void addColorRect(const Rect& rect, Color4B color);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<Quad>& quads() const { return quads_; }
    const std::vector<StripVertex>& stripVertices() const { return stripVertices_; }

  private:
    static constexpr size_t kFirstQuads = 1024;

    template <class Points>
    bool outsideCullRect(const Points& points, size_t count) const;

    Rect cull_;
    bool culling_ = false;

    std::vector<DrawCommand> commands_;
    std::vector<Quad> quads_;
    std::vector<StripVertex> stripVertices_;
};

}  // namespace engine
