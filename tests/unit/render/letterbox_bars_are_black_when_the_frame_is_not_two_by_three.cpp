/*
 * Draws into frames shaped unlike the 320 × 480 design and reads single pixels to find where the
 * picture ends and the bars begin. Each test sets the frame first, then adds its layer and draws,
 * because useFrame replaces the renderer and at() reads what draw() stored. In the two bar tests,
 * probes on both sides of an edge catch a shift of one pixel.
 */
#include "engine/scene/layer.h"
#include "offscreen_fixture.h"

using namespace engine;
using milkatos::test::OffscreenTest;

class Letterbox : public OffscreenTest {
  protected:
    void fillWhiteBeyondTheDesign() {
        // Bigger than the design area, so only the clipping keeps the bars black.
        LayerColor* layer = create<LayerColor>(Color4B{255, 255, 255, 255}, 2000, 2000);
        // Spans -500 to 1500 on both axes, so the layer overhangs the design on each side.
        layer->setPosition(-500, -500);
        scene->addChild(layer);
        draw();
    }
    static constexpr Rgba kBlack{0, 0, 0, 255};
    static constexpr Rgba kWhite{255, 255, 255, 255};
};

TEST_F(Letterbox, AWideFrameHasBarsLeftAndRight) {
    useFrame(480, 480);  // design scaled by 1, 80 pixels each side
    fillWhiteBeyondTheDesign();
    EXPECT_EQ(at(0, 240), kBlack);
    EXPECT_EQ(at(79, 240), kBlack);
    EXPECT_EQ(at(80, 240), kWhite);
    EXPECT_EQ(at(399, 240), kWhite);
    EXPECT_EQ(at(400, 240), kBlack);
    EXPECT_EQ(at(479, 0), kBlack);
}

TEST_F(Letterbox, ATallFrameHasBarsAboveAndBelow) {
    useFrame(320, 580);  // 50 pixels above and below
    fillWhiteBeyondTheDesign();
    EXPECT_EQ(at(160, 0), kBlack);
    EXPECT_EQ(at(160, 49), kBlack);
    EXPECT_EQ(at(160, 50), kWhite);
    EXPECT_EQ(at(160, 529), kWhite);
    EXPECT_EQ(at(160, 530), kBlack);
}

TEST_F(Letterbox, TheDesignOriginIsTheLowerLeftOfTheViewport) {
    useFrame(480, 480);
    LayerColor* corner = create<LayerColor>(Color4B{255, 255, 255, 255}, 10, 10);
    scene->addChild(corner);
    draw();
    // The square covers frame columns 80 to 89 and rows 470 to 479, as design y grows upwards. The
    // probes lie inside it, to its right and above it.
    EXPECT_EQ(at(85, 475), kWhite);
    EXPECT_EQ(at(95, 475), kBlack);
    EXPECT_EQ(at(85, 465), kBlack);
}
