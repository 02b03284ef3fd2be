#include "engine/scene/label_ttf.h"
#include "offscreen_fixture.h"

using namespace engine;
using milkatos::test::OffscreenTest;

class JapaneseLabel : public OffscreenTest {
  protected:
    // Pixels brighter than the black background inside the label's box on screen.
    int litPixelsIn(const Rect& designBox) const {
        int lit = 0;
        for (int y = static_cast<int>(480 - designBox.getMaxY()); y < 480 - designBox.getMinY();
             ++y) {
            for (int x = static_cast<int>(designBox.getMinX()); x < designBox.getMaxX(); ++x) {
                if (at(x, y).r > 128) ++lit;
            }
        }
        return lit;
    }
};

TEST_F(JapaneseLabel, DrawsItsGlyphsWhateverFontIsAskedFor) {
    LabelTTF* label = LabelTTF::create("普通の勇者", "Arial-BoldMT", 20);
    ASSERT_TRUE(label);
    label->setPosition(160, 240);
    scene->addChild(label);
    const Size size = label->getContentSize();
    // Five full-width characters at 20 points.
    EXPECT_NEAR(size.width, 100, 12);
    EXPECT_GT(size.height, 18);
    draw();
    const Rect box{160 - size.width / 2, 240 - size.height / 2, size.width, size.height};
    const int lit = litPixelsIn(box);
    // Glyphs, not a filled box and not tofu-free emptiness.
    EXPECT_GT(lit, 300);
    EXPECT_LT(lit, static_cast<int>(size.width * size.height * 0.7f));
}

TEST_F(JapaneseLabel, LineBreaksStackCentredLines) {
    LabelTTF* one = LabelTTF::create("ステージ", "Arial-BoldMT", 16);
    LabelTTF* two = LabelTTF::create("ステージ\n1", "Arial-BoldMT", 16);
    ASSERT_TRUE(one && two);
    EXPECT_FLOAT_EQ(two->getContentSize().width, one->getContentSize().width);
    EXPECT_NEAR(two->getContentSize().height, 2 * one->getContentSize().height, 1);
    two->setPosition(160, 240);
    scene->addChild(two);
    draw();
    const Size s = two->getContentSize();
    const float bottom = 240 - s.height / 2, left = 160 - s.width / 2;
    // The short second line sits in the middle of the lower half; its sides stay dark.
    EXPECT_GT(litPixelsIn({154, bottom, 12, s.height / 2}), 10);
    EXPECT_EQ(litPixelsIn({left, bottom, s.width / 4, s.height / 2}), 0);
    EXPECT_GT(litPixelsIn({left, 240, s.width / 4, s.height / 2}), 10);
}
