#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/render_queue.h"

namespace milkatos::test {

// A corner of a quad or a point of a strip as a backend draws it: screen points, texture
// coordinates, colour.
struct QueueVertex {
    engine::Point position;
    float u = 0, v = 0;
    engine::Color4B color;
};

// Every quad's four corners (bottom left, bottom right, top left, top right) and every strip's
// points, in painter's order.
std::vector<QueueVertex> queueVertices(const engine::RenderQueue& queue);

}  // namespace milkatos::test
