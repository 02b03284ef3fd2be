/*
 * Builds a frame's draw list in painter's order, joining neighbouring quads of one texture and
 * blend mode into one command. Commands only point into the quad and vertex arrays through `first`
 * and `count`, so all three lists must be cleared together. Once a cull rectangle is set, shapes
 * wholly outside it are dropped before anything is stored.
 */
#include "engine/render/render_queue.h"

#include <algorithm>

namespace engine {

std::array<Point, 4> Quad::corners() const {
    return {PointApplyAffineTransform({rect.getMinX(), rect.getMinY()}, transform),
            PointApplyAffineTransform({rect.getMaxX(), rect.getMinY()}, transform),
            PointApplyAffineTransform({rect.getMinX(), rect.getMaxY()}, transform),
            PointApplyAffineTransform({rect.getMaxX(), rect.getMaxY()}, transform)};
}

void RenderQueue::clear() {
    commands_.clear();
    quads_.clear();
    stripVertices_.clear();
}

void RenderQueue::reserve(size_t quads) {
    quads_.reserve(quads);
}

namespace {
const Point& positionOf(const Point& p) {
    return p;
}
const Point& positionOf(const StripVertex& v) {
    return v.position;
}
}  // namespace

// Compares the bounding box of the points, so a tilted shape may be kept though it misses the
// rectangle; a box that merely touches an edge is kept too.
template <class Points>
bool RenderQueue::outsideCullRect(const Points& points, size_t count) const {
    if (!culling_ || count == 0) return false;
    float minX = positionOf(points[0]).x, maxX = minX;
    float minY = positionOf(points[0]).y, maxY = minY;
    for (size_t i = 1; i < count; ++i) {
        const Point& p = positionOf(points[i]);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return maxX < cull_.getMinX() || minX > cull_.getMaxX() || maxY < cull_.getMinY() ||
           minY > cull_.getMaxY();
}

void RenderQueue::addQuad(const Quad& quad) {
    if (culling_ && outsideCullRect(quad.corners(), 4)) return;
    const auto index = static_cast<uint32_t>(quads_.size());
    quads_.push_back(quad);
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        // Only the last command may grow: joining an earlier one would draw this quad beneath what
        // came between. Textures A, A, B, A give runs of 2, 1 and 1.
        if (last.kind == DrawCommand::Kind::Quads && last.texture == quad.texture &&
            last.blend == quad.blend) {
            ++last.count;
            return;
        }
    }
    DrawCommand command;
    command.texture = quad.texture;
    command.blend = quad.blend;
    command.first = index;
    command.count = 1;
    commands_.push_back(command);
}

void RenderQueue::addTriangleStrip(Texture* texture, BlendMode blend, Color4B color,
                                   const StripVertex* vertices, size_t count) {
    if (count < 3 || outsideCullRect(vertices, count)) return;
    DrawCommand command;
    // Each strip gets a command of its own, so a quad added after it starts a new run.
    command.kind = DrawCommand::Kind::Strip;
    command.texture = texture;
    command.blend = blend;
    command.color = color;
    command.first = static_cast<uint32_t>(stripVertices_.size());
    command.count = static_cast<uint32_t>(count);
    stripVertices_.insert(stripVertices_.end(), vertices, vertices + count);
    commands_.push_back(command);
}

void RenderQueue::addColorRect(const Rect& rect, Color4B color) {
    Quad quad;
    quad.rect = rect;
    quad.color = color;
    addQuad(quad);
}

}  // namespace engine
