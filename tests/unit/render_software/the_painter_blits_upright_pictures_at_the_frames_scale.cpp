#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/render_queue.h"
#include "engine/render/software/frame_painter.h"
#include "engine/render/software/picture.h"
#include "engine/render/texture.h"
#include "sentinel_canvas.h"

using namespace engine;
using namespace engine::software;

namespace {

using milkatos::test::kHalf;
using milkatos::test::kTint;
using milkatos::test::kWhite;

// A design of 16 × 24 points shown in 36 × 54 pixels: 2.25 pixels a point, as a 720 × 1080
// window shows the game's 320 × 480. The picture has 16 × 16 texels at 2 texels a point (the hd
// art), so upright and unscaled it covers 18 × 18 pixels.
constexpr int kWidth = 36;
constexpr int kHeight = 54;
using Canvas = milkatos::test::SentinelCanvas<kWidth, kHeight>;
constexpr float kContentScale = 2;
constexpr int kTexels = 16;

class OnePicture : public ImageSource {
  public:
    SourceImage imageFor(Texture&) override { return {&picture, kContentScale}; }
    Picture picture{milkatos::test::assortedImage(kTexels, kTexels), Sampling::Bilinear};
};

FrameMapping mapping() {
    return FrameMapping::make({16, 24}, Rect{0, 0, kWidth, kHeight}, {kWidth, kHeight}, kWidth,
                              kHeight);
}

struct Case {
    std::string name;
    AffineTransform transform;  // of the 8 × 8-point quad at the origin, in design points
    bool mirrored = false;
    Color4B color = kWhite;
    BlendMode blend = BlendMode::Alpha;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Where the case's quad lands, in target pixels, as the frame mapping puts it (v = 0 on top).
std::vector<TexturedVertex> pixelCorners(const Quad& quad) {
    const FrameMapping m = mapping();
    const auto points = quad.corners();
    const float us[4] = {quad.coords.left, quad.coords.right, quad.coords.left, quad.coords.right};
    const float vs[4] = {quad.coords.bottom, quad.coords.bottom, quad.coords.top, quad.coords.top};
    std::vector<TexturedVertex> out;
    for (int i = 0; i < 4; ++i) {
        const Point p = m.toPixels(points[i]);
        out.push_back({p.x, p.y, us[i], vs[i]});
    }
    return out;
}

class UprightPictures : public testing::TestWithParam<Case> {};

// Whatever path the painter takes, a picture on whole pixels shows what filtering the picture
// itself as two triangles shows, and nothing reaches a sentinel.
TEST_P(UprightPictures, ShowWhatTheTrianglesShow) {
    const Case& c = GetParam();
    Texture* texture = new Texture();
    Quad quad;
    quad.texture = texture;
    quad.blend = c.blend;
    quad.rect = Rect{0, 0, kTexels / kContentScale, kTexels / kContentScale};
    quad.color = c.color;
    quad.transform = c.transform;
    if (c.mirrored) std::swap(quad.coords.left, quad.coords.right);
    RenderQueue queue;
    queue.addQuad(quad);

    OnePicture images;
    std::vector<uint32_t> painted = Canvas::make();
    FramePainter painter;
    painter.paintOver(queue, Canvas::targetOf(painted), mapping(), images);

    const std::vector<TexturedVertex> corners = pixelCorners(quad);
    const int triangles[6] = {0, 1, 2, 2, 1, 3};
    std::vector<uint32_t> filtered = Canvas::make();
    drawTriangles(Canvas::targetOf(filtered), mapping().clip, &images.picture.image(),
                  corners.data(), 4, triangles, 6, c.color, c.blend, Sampling::Bilinear);

    const std::vector<uint32_t> untouched = Canvas::make();
    int drawn = 0;
    for (size_t i = 0; i < painted.size(); ++i) {
        ASSERT_EQ(painted[i], filtered[i]) << Canvas::place(i);
        if (untouched[i] == Canvas::kSentinel) {
            ASSERT_EQ(painted[i], Canvas::kSentinel) << Canvas::place(i);
        }
        drawn += painted[i] != untouched[i];
    }
    EXPECT_GT(drawn, 100) << "the picture was drawn";
    texture->release();
}

const AffineTransform kOnWholePixels = AffineTransform::translation(4, 8);  // (9, 18) in pixels

AffineTransform turned(float degrees) {
    return AffineTransformRotate(kOnWholePixels, degrees * 3.14159265f / 180);
}

INSTANTIATE_TEST_SUITE_P(Quads, UprightPictures,
                         testing::Values(Case{"at_the_frames_scale", kOnWholePixels},
                                         Case{"mirrored", kOnWholePixels, true},
                                         Case{"tinted", kOnWholePixels, false, kTint},
                                         Case{"half_transparent_added", kOnWholePixels, false,
                                              kHalf, BlendMode::Additive},
                                         Case{"scaled_by_its_node",
                                              AffineTransformScale(kOnWholePixels, 1.5f, 1.5f)},
                                         Case{"turned", turned(30)}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
