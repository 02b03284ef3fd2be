#include "engine/render/render_queue.h"

namespace engine {

void RenderQueue::clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void RenderQueue::push(Texture* texture, BlendMode blend, uint32_t firstIndex) {
    const uint32_t count = static_cast<uint32_t>(indices_.size()) - firstIndex;
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        if (last.texture == texture && last.blend == blend &&
            last.firstIndex + last.indexCount == firstIndex) {
            last.indexCount += count;
            return;
        }
    }
    commands_.push_back({texture, blend, firstIndex, count});
}

void RenderQueue::addQuad(Texture* texture, BlendMode blend, const Vertex corners[4]) {
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    const uint32_t first = static_cast<uint32_t>(indices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    for (uint32_t i : {0u, 1u, 2u, 2u, 1u, 3u}) indices_.push_back(base + i);
    push(texture, blend, first);
}

void RenderQueue::addTriangleStrip(Texture* texture, BlendMode blend, const Vertex* vertices,
                                   size_t count) {
    if (count < 3) return;
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    const uint32_t first = static_cast<uint32_t>(indices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + count);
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
