#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/render/software/frame_painter.h"

namespace {

using engine::software::BlitQuad;
using engine::software::PixelCorners;
using engine::software::TexturedVertex;

// A quad's corners in its own order: bottom left, bottom right, top left, top right. In pixels y
// grows downwards, so an unturned quad's bottom corners have the larger y.
PixelCorners upright(float x0, float y0, float x1, float y1) {
    return {TexturedVertex{x0, y1, 0, 1}, TexturedVertex{x1, y1, 1, 1},
            TexturedVertex{x0, y0, 0, 0}, TexturedVertex{x1, y0, 1, 0}};
}

PixelCorners turned(float degrees) {
    PixelCorners c = upright(10, 20, 50, 40);
    const float r = degrees * 3.14159265f / 180, cx = 30, cy = 30;
    for (TexturedVertex& v : c) {
        const float dx = v.x - cx, dy = v.y - cy;
        v.x = cx + dx * std::cos(r) - dy * std::sin(r);
        v.y = cy + dx * std::sin(r) + dy * std::cos(r);
    }
    return c;
}

// The corners of a quad mirrored left to right by its node: its left corners land on the right.
PixelCorners mirrored() {
    PixelCorners c = upright(10, 20, 50, 40);
    std::swap(c[0].x, c[1].x);
    std::swap(c[2].x, c[3].x);
    return c;
}

// Turned half way round exactly: the bottom corners land on top, the left ones on the right.
PixelCorners halfTurned() {
    PixelCorners c = mirrored();
    std::swap(c[0].y, c[2].y);
    std::swap(c[1].y, c[3].y);
    return c;
}

// Turned a quarter: the picture stands in an upright rectangle, its u running down.
PixelCorners quarterTurned() {
    return {TexturedVertex{10, 20, 0, 1}, TexturedVertex{10, 40, 1, 1},
            TexturedVertex{50, 20, 0, 0}, TexturedVertex{50, 40, 1, 0}};
}

BlitQuad rect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    BlitQuad q;
    q.x0 = x0, q.y0 = y0, q.x1 = x1, q.y1 = y1, q.u0 = u0, q.v0 = v0, q.u1 = u1, q.v1 = v1;
    return q;
}

struct Case {
    const char* what;
    PixelCorners corners;
    bool read;
    BlitQuad expected;  // where read
};

class UprightQuads : public testing::TestWithParam<Case> {};

TEST_P(UprightQuads, AreReadWithTheirEdgesAndTextureSpan) {
    const Case& c = GetParam();
    BlitQuad quad;
    ASSERT_EQ(engine::software::readUprightQuad(c.corners, quad), c.read);
    if (!c.read) return;
    const BlitQuad& e = c.expected;
    const std::array<float, 8> got{quad.x0, quad.y0, quad.x1, quad.y1,
                                   quad.u0, quad.v0, quad.u1, quad.v1};
    const std::array<float, 8> want{e.x0, e.y0, e.x1, e.y1, e.u0, e.v0, e.u1, e.v1};
    EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, UprightQuads,
    testing::Values(Case{"upright", upright(10, 20, 50, 40), true,
                         rect(10, 20, 50, 40, 0, 0, 1, 1)},
                    Case{"mirrored", mirrored(), true, rect(10, 20, 50, 40, 1, 0, 0, 1)},
                    Case{"half_turned", halfTurned(), true, rect(10, 20, 50, 40, 1, 1, 0, 0)},
                    Case{"quarter_turned", quarterTurned(), false, {}},
                    Case{"tilted", turned(30), false, {}},
                    Case{"flat", upright(10, 20, 50, 20), false, {}},
                    Case{"a_line", upright(10, 20, 10, 40), false, {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST(UprightQuads, AreBlittedOnlyWhenShownOneTexelToAPixel) {
    const BlitQuad native = rect(0, 0, 64, 32, 0, 0, 0.5f, 0.25f);  // 64 x 32 texels of 128 x 128
    EXPECT_TRUE(engine::software::showsTexelsOneToOne(native, 128, 128));
    const BlitQuad flipped = rect(0, 0, 64, 32, 0.5f, 0.25f, 0, 0);
    EXPECT_TRUE(engine::software::showsTexelsOneToOne(flipped, 128, 128));
    EXPECT_FALSE(engine::software::showsTexelsOneToOne(native, 256, 128));  // squeezed across
    EXPECT_FALSE(engine::software::showsTexelsOneToOne(native, 128, 64));   // stretched down
    const BlitQuad nearlyNative = rect(0, 0, 64.3f, 32, 0, 0, 0.5f, 0.25f);
    EXPECT_TRUE(engine::software::showsTexelsOneToOne(nearlyNative, 128, 128));
}

}  // namespace
