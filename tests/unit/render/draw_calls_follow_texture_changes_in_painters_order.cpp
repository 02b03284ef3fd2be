/*
 * Checks that neighbouring draws are merged into one call when texture and blend mode agree, and
 * that merging keeps the order in which nodes were added.
 */
#include "engine/scene/label_ttf.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "offscreen_fixture.h"

using namespace engine;
using milkatos::test::OffscreenTest;

class DrawCalls : public OffscreenTest {
  protected:
    Sprite* add(const std::string& file, float x) {
        Sprite* s = Sprite::create(file);
        s->setPosition(x, 100);
        scene->addChild(s);
        return s;
    }
};

TEST_F(DrawCalls, ConsecutiveDrawsOfOneTextureAndBlendShareOneCall) {
    const std::string a = writePng("a.png", 8, 8, {255, 0, 0, 255});
    const std::string b = writePng("b.png", 8, 8, {0, 255, 0, 255});
    add(a, 10);
    add(a, 20);
    add(a, 30);                                     // 1: a
    add(b, 40);                                     // 2: b
    // Cannot join the first three although the texture is the same, because b was drawn in between
    // and has to stay beneath it. In all, ten nodes make seven calls.
    add(a, 50);                                     // 3: a again
    add(a, 60)->setBlendMode(BlendMode::Additive);  // 4: same texture, other blend
    scene->addChild(create<LayerColor>(Color4B{0, 0, 0, 100}, 10, 10));  // 5: no texture
    scene->addChild(LabelTTF::create("勇者", "Arial", 12));  // 6: the label's own texture
    add(b, 70);                                              // 7
    add(b, 80);
    draw();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 7);
    // The renderer issues one call per queued command, so the merging has already happened in the
    // queue.
    EXPECT_EQ(renderer->drawCallsLastFrame(),
              static_cast<int>(Director::shared().getRenderQueue().commands().size()));
}

TEST_F(DrawCalls, AnEmptySceneDrawsNothing) {
    draw();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 0);
    // The frame is still cleared to opaque black.
    EXPECT_EQ(at(160, 240), (Rgba{0, 0, 0, 255}));
}
