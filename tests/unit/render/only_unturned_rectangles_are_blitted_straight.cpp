/*
 * Feeds four corners and six indices to the reader that recognises upright rectangles, and checks
 * both its verdict and the edges and texture span it extracts. Each accepted case carries the
 * expected quad; the refused ones are rectangles that are tilted, flat, unevenly coloured, wrongly
 * indexed or textured sideways. A separate test covers the second condition for a straight blit,
 * that one texel falls on one pixel.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/render/sdl2/axis_aligned_quad.h"

namespace {

using engine::software::Quad;

SDL_Vertex corner(float x, float y, float u, float v, Uint8 alpha = 255) {
    SDL_Vertex out;
    out.position = {x, y};
    out.tex_coord = {u, v};
    out.color = {255, 255, 255, alpha};
    return out;
}

// Corners as the render queue lays them out: bottom left, bottom right, top left, top right
// (y grows downwards in pixels, so "bottom" has the larger y).
std::array<SDL_Vertex, 4> sprite(float x0, float y0, float x1, float y1, float u0, float v0,
                                 float u1, float v1) {
    // v1 goes with y1 at the bottom and v0 with y0 at the top, so swapping u0 with u1 or v0 with
    // v1 mirrors the picture without moving the rectangle.
    return {corner(x0, y1, u0, v1), corner(x1, y1, u1, v1), corner(x0, y0, u0, v0),
            corner(x1, y0, u1, v0)};
}

struct Case {
    const char* what;
    std::array<SDL_Vertex, 4> corners;
    std::array<int, 6> indices;
    bool read;
    // Left empty in refused cases, where the test returns before looking at it.
    Quad expected;  // where read
};

// Both orders split the rectangle along the diagonal from corner 1 to corner 2, with corners 0 and
// 3 as the odd ones out. They differ only in how the second triangle is wound.
constexpr std::array<int, 6> kQueueOrder{0, 1, 2, 2, 1, 3};
constexpr std::array<int, 6> kStripOrder{0, 1, 2, 1, 2, 3};

Quad rect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    Quad q;
    q.x0 = x0, q.y0 = y0, q.x1 = x1, q.y1 = y1, q.u0 = u0, q.v0 = v0, q.u1 = u1, q.v1 = v1;
    return q;
}

// Rotates about (30, 30), the centre of the 10 to 50 by 20 to 40 rectangle. At 30 degrees the
// bottom corners land near y = 28.7 and y = 48.7, so no edge stays level.
std::array<SDL_Vertex, 4> turned(float degrees) {
    std::array<SDL_Vertex, 4> c = sprite(10, 20, 50, 40, 0, 0, 1, 1);
    const float r = degrees * 3.14159265f / 180, cx = 30, cy = 30;
    for (SDL_Vertex& v : c) {
        const float dx = v.position.x - cx, dy = v.position.y - cy;
        v.position = {cx + dx * std::cos(r) - dy * std::sin(r),
                      cy + dx * std::sin(r) + dy * std::cos(r)};
    }
    return c;
}

std::array<SDL_Vertex, 4> quarterTurnedTexture() {
    // The picture turned a quarter inside an upright rectangle: u runs down, v across.
    return {corner(10, 40, 1, 0), corner(50, 40, 1, 1), corner(10, 20, 0, 0), corner(50, 20, 0, 1)};
}

std::array<SDL_Vertex, 4> oneCornerFaded() {
    std::array<SDL_Vertex, 4> c = sprite(10, 20, 50, 40, 0, 0, 1, 1);
    // Positions and texture stay those of a plain upright rectangle, so the differing alpha is the
    // sole ground for refusal: a Quad has one colour for its whole area.
    c[3].color.a = 128;
    return c;
}

class AxisAlignedQuads : public testing::TestWithParam<Case> {};

TEST_P(AxisAlignedQuads, AreReadWithTheirEdgesAndTextureSpan) {
    const Case& c = GetParam();
    Quad quad;
    ASSERT_EQ(engine::readAxisAlignedQuad(c.corners.data(), c.indices.data(), quad), c.read);
    if (!c.read) return;
    const Quad& e = c.expected;
    const std::array<float, 8> got{quad.x0, quad.y0, quad.x1, quad.y1,
                                   quad.u0, quad.v0, quad.u1, quad.v1};
    const std::array<float, 8> want{e.x0, e.y0, e.x1, e.y1, e.u0, e.v0, e.u1, e.v1};
    // Compared without tolerance: the reader has to pass the corner values through unchanged.
    // Mirrored cases keep x0 < x1 and show the flip only as u0 > u1.
    EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, AxisAlignedQuads,
    testing::Values(
        Case{"upright", sprite(10, 20, 50, 40, 0.25f, 0.5f, 0.75f, 1), kQueueOrder, true,
             rect(10, 20, 50, 40, 0.25f, 0.5f, 0.75f, 1)},
        Case{"as_a_strip", sprite(10, 20, 50, 40, 0, 0, 1, 1), kStripOrder, true,
             rect(10, 20, 50, 40, 0, 0, 1, 1)},
        Case{"mirrored", sprite(10, 20, 50, 40, 1, 0, 0, 1), kQueueOrder, true,
             rect(10, 20, 50, 40, 1, 0, 0, 1)},
        Case{"half_turned", sprite(10, 20, 50, 40, 1, 1, 0, 0), kQueueOrder, true,
             rect(10, 20, 50, 40, 1, 1, 0, 0)},
        Case{"texture_turned_a_quarter", quarterTurnedTexture(), kQueueOrder, false, {}},
        Case{"tilted", turned(30), kQueueOrder, false, {}},
        Case{"one_corner_faded", oneCornerFaded(), kQueueOrder, false, {}},
        Case{"a_triangle_twice", sprite(10, 20, 50, 40, 0, 0, 1, 1), {0, 1, 2, 0, 1, 2}, false, {}},
        Case{"sharing_a_side_not_a_diagonal",
             sprite(10, 20, 50, 40, 0, 0, 1, 1),
             {0, 1, 2, 0, 1, 3},
             false,
             {}},
        Case{"flat", sprite(10, 20, 50, 20, 0, 0, 1, 1), kQueueOrder, false, {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST(AxisAlignedQuads, AreBlittedOnlyWhenShownOneTexelToAPixel) {
    // Half of 128 texels is 64 across and a quarter is 32 down, matching the 64 × 32 pixels.
    const Quad native = rect(0, 0, 64, 32, 0, 0, 0.5f, 0.25f);  // 64 x 32 texels of 128 x 128
    EXPECT_TRUE(engine::showsTexelsOneToOne(native, 128, 128));
    const Quad mirrored = rect(0, 0, 64, 32, 0.5f, 0.25f, 0, 0);
    EXPECT_TRUE(engine::showsTexelsOneToOne(mirrored, 128, 128));
    // With a 256 wide texture the same span holds 128 texels for 64 pixels.
    EXPECT_FALSE(engine::showsTexelsOneToOne(native, 256, 128));  // squeezed across
    // With a 64 high texture a quarter is 16 texels for 32 pixels.
    EXPECT_FALSE(engine::showsTexelsOneToOne(native, 128, 64));   // stretched down
    // 64 texels over 64.3 pixels still count as one to one, so a small rounding error in the edges
    // does not lose the straight blit.
    const Quad nearlyNative = rect(0, 0, 64.3f, 32, 0, 0, 0.5f, 0.25f);
    EXPECT_TRUE(engine::showsTexelsOneToOne(nearlyNative, 128, 128));
}

}  // namespace
