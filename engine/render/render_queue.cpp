/*
 * Builds the frame's geometry as one shared vertex list, one index list and commands that name
 * ranges of indices. Each shape is tested against the cull rectangle, appends its vertices and
 * indices, then calls push to record or extend a command. Indices count from the start of the
 * whole vertex list, not from the command's own vertices.
 */
#include "engine/render/render_queue.h"

#include <algorithm>

namespace engine {

void RenderQueue::clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

bool RenderQueue::outsideCullRect(const Vertex* vertices, size_t count) const {
    if (!culling_ || count == 0) return false;
    float minX = vertices[0].position.x, maxX = minX;
    float minY = vertices[0].position.y, maxY = minY;
    for (size_t i = 1; i < count; ++i) {
        const Point& p = vertices[i].position;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Strict comparisons keep a shape that only touches the edge. The test uses the bounding box,
    // so a slanted shape may be kept though it misses the rectangle.
    return maxX < cull_.getMinX() || minX > cull_.getMaxX() || maxY < cull_.getMinY() ||
           minY > cull_.getMaxY();
}

// Call after appending the indices, as the count is whatever lies beyond firstIndex.
void RenderQueue::push(Texture* texture, BlendMode blend, uint32_t firstIndex) {
    const uint32_t count = static_cast<uint32_t>(indices_.size()) - firstIndex;
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        // Only the last command may grow, which keeps painter's order. Two quads alike in texture
        // and blend give 0 + 6 == 6, hence one command of 12 indices.
        if (last.texture == texture && last.blend == blend &&
            last.firstIndex + last.indexCount == firstIndex) {
            last.indexCount += count;
            return;
        }
    }
    commands_.push_back({texture, blend, firstIndex, count});
}

void RenderQueue::reserve(size_t quads) {
    vertices_.reserve(quads * 4);
    indices_.reserve(quads * 6);
}

void RenderQueue::addQuad(Texture* texture, BlendMode blend, const Vertex corners[4]) {
    if (outsideCullRect(corners, 4)) return;
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    const uint32_t first = static_cast<uint32_t>(indices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    indices_.resize(first + 6);
    uint32_t* out = indices_.data() + first;
    out[0] = base;
    out[1] = base + 1;
    out[2] = base + 2;
    out[3] = base + 2;
    out[4] = base + 1;
    out[5] = base + 3;
    push(texture, blend, first);
}

void RenderQueue::addTriangleStrip(Texture* texture, BlendMode blend, const Vertex* vertices,
                                   size_t count) {
    if (count < 3 || outsideCullRect(vertices, count)) return;
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    const uint32_t first = static_cast<uint32_t>(indices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    // Four vertices give 0,1,2 and 1,2,3, so the winding alternates between triangles, unlike the
    // two halves of a quad.
    for (uint32_t i = 0; i + 2 < count; ++i) {
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
        indices_.push_back(base + i + 2);
    }
    push(texture, blend, first);
}

void RenderQueue::addColorRect(const Rect& rect, Color4B color) {
    Vertex v[4];
    v[0].position = {rect.getMinX(), rect.getMinY()};
    v[1].position = {rect.getMaxX(), rect.getMinY()};
    v[2].position = {rect.getMinX(), rect.getMaxY()};
    v[3].position = {rect.getMaxX(), rect.getMaxY()};
    for (Vertex& x : v) x.color = color;
    addQuad(nullptr, BlendMode::Alpha, v);
}

}  // namespace engine
