/*
 * Flattens a render queue into one list of coloured vertices, which lets a test check geometry
 * without a backend. Each command names a range, `first` and `count`, in either the strip vertices
 * or the quads.
 */
#include "support/queue_vertices.h"

namespace milkatos::test {

std::vector<QueueVertex> queueVertices(const engine::RenderQueue& queue) {
    std::vector<QueueVertex> out;
    for (const engine::DrawCommand& command : queue.commands()) {
        if (command.kind == engine::DrawCommand::Kind::Strip) {
            for (uint32_t i = 0; i < command.count; ++i) {
                const engine::StripVertex& v = queue.stripVertices()[command.first + i];
                // A strip has one colour, held by its command; a quad carries its own.
                out.push_back({v.position, v.u, v.v, command.color});
            }
            continue;
        }
        // Three quads from `first` 2 give twelve vertices, from quads 2 to 4.
        for (uint32_t i = 0; i < command.count; ++i) {
            const engine::Quad& quad = queue.quads()[command.first + i];
            const auto corners = quad.corners();
            const engine::QuadTexCoords& t = quad.coords;
            out.push_back({corners[0], t.left, t.bottom, quad.color});
            out.push_back({corners[1], t.right, t.bottom, quad.color});
            out.push_back({corners[2], t.left, t.top, quad.color});
            out.push_back({corners[3], t.right, t.top, quad.color});
        }
    }
    return out;
}

}  // namespace milkatos::test
