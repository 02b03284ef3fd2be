/*
 * Checks that the hero's name is really drawn on the stage screen. Each test opens a stage, draws
 * the same moment with the label shown and then hidden, and counts the pixels that changed inside
 * the label's box. Both pictures come from one launch with no frame run between them, so the
 * label's visibility is what sets them apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/director.h"
#include "game_pictures.h"

using milkatos::test::GamePictures;
using milkatos::test::Picture;
using milkatos::test::Shot;

namespace {

class NamePlate : public GamePictures, public testing::WithParamInterface<Shot> {
  protected:
    // The label's box in frame pixels from the top left (the frame is the design size here).
    static engine::Rect screenBox(engine::Node* label) {
        // boundingBox() is in the parent's coordinates, so it is the parent that converts the
        // corners to world space.
        const engine::Rect box = label->boundingBox();
        engine::Node* parent = label->getParent();
        const engine::Point low = parent->convertToWorldSpace(box.origin);
        const engine::Point high = parent->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
        // World y grows upwards and picture rows go down, so the top edge comes from the high
        // corner: a label from y 440 to 460 gets top 20 and height 20.
        return {low.x, 480 - high.y, high.x - low.x, high.y - low.y};
    }

    // The box is widened to whole pixels and clipped to the frame, so no index falls outside the
    // picture: x from 10.4 to 20.2 covers columns 10 to 20.
    static int changedPixelsIn(const Picture& a, const Picture& b, const engine::Rect& box) {
        int changed = 0;
        const int top = std::max(0, static_cast<int>(box.getMinY()));
        const int bottom = std::min(a.height, static_cast<int>(std::ceil(box.getMaxY())));
        const int left = std::max(0, static_cast<int>(box.getMinX()));
        const int right = std::min(a.width, static_cast<int>(std::ceil(box.getMaxX())));
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                changed += a.difference(b, static_cast<size_t>(y) * a.width + x) > 64;
        }
        return changed;
    }
};

// The plate's text is the hero's name in Japanese; drawn and hidden, the frames differ in
// glyph-shaped ways: many pixels of its box, but far from all of them.
TEST_P(NamePlate, ShowsTheHerosNameInGlyphs) {
    ASSERT_TRUE(startGles2(320, 480));
    open(GetParam(), *gles2);
    engine::Node* label = namePlateLabel();
    ASSERT_NE(label, nullptr) << "no label with the hero's name";
    const Picture shown = drawWithGles2(*gles2);
    label->setVisible(false);
    const Picture hidden = drawWithGles2(*gles2);
    const engine::Rect box = screenBox(label);
    ASSERT_GT(box.size.width, 20);
    ASSERT_LT(box.getMinY(), 80) << "the plate is at the top of the screen";
    const int changed = changedPixelsIn(shown, hidden, box);
    // For a box of 100 by 20 pixels, 61 to 1399 changed pixels pass. Too few would mean no text;
    // too many, a filled block instead of glyphs.
    EXPECT_GT(changed, 60);
    EXPECT_LT(changed, static_cast<int>(box.size.width * box.size.height * 0.7f));
}

INSTANTIATE_TEST_SUITE_P(Gles2, NamePlate,
                         testing::Values(Shot{"stage1", 1}, Shot{"stage8", 8}, Shot{"stage20", 20},
                                         Shot{"stage40", 40}),
                         [](const testing::TestParamInfo<Shot>& info) {
                             // The shot's name ends the test's name, so it must be unique here and
                             // hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
