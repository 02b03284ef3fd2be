#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

class Texture;

enum class BlendMode : uint8_t { Alpha, Additive };

// A vertex in design points of the whole screen (origin lower left), texture coordinates
// normalised to the texture.
struct Vertex {
    Point position;
    float u = 0, v = 0;
    Color4B color;
};

// What one node asked to draw: triangles over one texture (null: plain colour).
struct DrawCommand {
    Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// The frame's draw list, in painter's order. Nodes append; a backend reads it once per frame.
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
    // Two triangles; corners in order bottom-left, bottom-right, top-left, top-right.
    void addQuad(Texture* texture, BlendMode blend, const Vertex corners[4]);
    // A strip of n vertices, drawn as n − 2 triangles.
    void addTriangleStrip(Texture* texture, BlendMode blend, const Vertex* vertices, size_t count);
    // A filled rectangle in screen points (fade layers, letterbox).
    void addColorRect(const Rect& rect, Color4B color);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

  private:
    static constexpr size_t kFirstQuads = 1024;

    void push(Texture* texture, BlendMode blend, uint32_t firstIndex);
    bool outsideCullRect(const Vertex* vertices, size_t count) const;

    Rect cull_;
    bool culling_ = false;

    std::vector<DrawCommand> commands_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
