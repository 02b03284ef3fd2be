#include "engine/render/sdl2/axis_aligned_quad.h"

#include <cmath>

namespace engine {
namespace {

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

bool readAxisAlignedQuad(const SDL_Vertex* vertices, const int* indices, software::Quad& quad) {
    // The corner of the second triangle that the first lacks, and the one of the first that the
    // second lacks: the other two are the shared edge.
    int shared[2], count = 0, own1 = -1, own2 = -1;
    for (int i = 0; i < 3; ++i) {
        bool inSecond = false;
        for (int j = 3; j < 6; ++j) inSecond = inSecond || indices[i] == indices[j];
        if (inSecond) {
            if (count == 2) return false;
            shared[count++] = indices[i];
        } else {
            own1 = indices[i];
        }
    }
    for (int j = 3; j < 6; ++j) {
        if (indices[j] != shared[0] && indices[j] != shared[1]) own2 = indices[j];
    }
    if (count != 2 || own1 < 0 || own2 < 0 || shared[0] == shared[1]) return false;

    const SDL_Vertex& a = vertices[shared[0]];
    const SDL_Vertex& b = vertices[shared[1]];
    const SDL_Vertex& c = vertices[own1];
    const SDL_Vertex& d = vertices[own2];
    if (!sameColour(a.color, b.color) || !sameColour(a.color, c.color) ||
        !sameColour(a.color, d.color))
        return false;
    // a and b are opposite corners; c and d take the other two, one with each of a's
    // coordinates.
    const SDL_Vertex* withAx = nullptr;  // the corner at (a.x, b.y)
    const SDL_Vertex* withBx = nullptr;  // the corner at (b.x, a.y)
    for (const SDL_Vertex* v : {&c, &d}) {
        if (v->position.x == a.position.x && v->position.y == b.position.y) withAx = v;
        if (v->position.x == b.position.x && v->position.y == a.position.y) withBx = v;
    }
    if (!withAx || !withBx || withAx == withBx) return false;
    if (a.position.x == b.position.x || a.position.y == b.position.y) return false;
    // u must change with x only and v with y only.
    if (withAx->tex_coord.x != a.tex_coord.x || withBx->tex_coord.x != b.tex_coord.x ||
        withAx->tex_coord.y != b.tex_coord.y || withBx->tex_coord.y != a.tex_coord.y)
        return false;

    const bool aLeft = a.position.x < b.position.x, aTop = a.position.y < b.position.y;
    const SDL_Vertex& left = aLeft ? a : b;
    const SDL_Vertex& right = aLeft ? b : a;
    const SDL_Vertex& top = aTop ? a : b;
    const SDL_Vertex& bottom = aTop ? b : a;
    quad.x0 = left.position.x;
    quad.x1 = right.position.x;
    quad.u0 = left.tex_coord.x;
    quad.u1 = right.tex_coord.x;
    quad.y0 = top.position.y;
    quad.y1 = bottom.position.y;
    quad.v0 = top.tex_coord.y;
    quad.v1 = bottom.tex_coord.y;
    quad.color = {a.color.r, a.color.g, a.color.b, a.color.a};
    return true;
}

bool showsTexelsOneToOne(const software::Quad& quad, int imageWidth, int imageHeight) {
    const float texelsAcross = std::fabs(quad.u1 - quad.u0) * static_cast<float>(imageWidth);
    const float texelsDown = std::fabs(quad.v1 - quad.v0) * static_cast<float>(imageHeight);
    const float across = quad.x1 - quad.x0, down = quad.y1 - quad.y0;
    return std::fabs(texelsAcross - across) <= 0.01f * across &&
           std::fabs(texelsDown - down) <= 0.01f * down;
}

}  // namespace engine
