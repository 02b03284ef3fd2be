#include "engine/scene/label_ttf.h"
#include "offscreen_fixture.h"

using namespace engine;
using milkatos::test::OffscreenTest;

class LabelDescenders : public OffscreenTest {
  protected:
    // Pixels with any ink on the black background in the screen rows [top, bottom) (from the
    // top) between the columns left and right.
    int inkedPixels(int top, int bottom, int left, int right) const {
        int inked = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) inked += at(x, y).r > 0;
        }
        return inked;
    }
};

// The box a label is placed by stays its measured rows; the glyphs that reach below them (the
// tails of g, j, p, q, y and the lowest strokes of some kanji) show whole under it.
TEST_F(LabelDescenders, ShowBelowTheBoxThatStaysTheMeasuredRows) {
    for (const char* text : {"gjpqy", "勇者の倒しかた"}) {
        SCOPED_TRACE(text);
        LabelTTF* label = LabelTTF::create(text, "IPAexGothic", 16);
        ASSERT_TRUE(label);
        label->setPosition(160, 240);
        scene->addChild(label);
        const Size box = label->getContentSize();
        EXPECT_EQ(box, renderer->measureText(text, "IPAexGothic", 16));
        draw();
        const int top = static_cast<int>(240 - box.height / 2);
        const int bottom = static_cast<int>(240 + box.height / 2);
        const int left = static_cast<int>(160 - box.width / 2) - 2;
        const int right = static_cast<int>(160 + box.width / 2) + 2;
        EXPECT_EQ(inkedPixels(top - 8, top, left, right), 0) << "nothing above the box";
        EXPECT_GT(inkedPixels(top, bottom, left, right), 100);
        EXPECT_GT(inkedPixels(bottom, bottom + 8, left, right), 0) << "the tails below the box";
        label->removeFromParent();
    }
}
