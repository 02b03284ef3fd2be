#include <gtest/gtest.h>

#include "engine/render/texture_cache.h"
#include "unit/scenes/stage_select_screen.h"

namespace {

// With images that cannot be loaded at all (no placeholders), the screen still builds and works:
// the buttons whose pictures are missing are left out.
class StageSelectWithoutArt : public StageSelectTest {
  protected:
    void SetUp() override {
        StageSelectTest::SetUp();
        engine::TextureCache::shared().setStrict(true);
    }
};

TEST_F(StageSelectWithoutArt, TheScreenIsBuiltWithoutItsButtons) {
    StageSelectLayer* select = openSelect(40);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->getNextPageButton(), nullptr);
    EXPECT_EQ(select->getPreviousPageButton(), nullptr);
    EXPECT_EQ(select->getTimeAttackButton(), nullptr);
    EXPECT_EQ(stageButton(select, 0), nullptr);
    EXPECT_EQ(select->getPage(), 0);
}

TEST_F(StageSelectWithoutArt, APageScrollStillEndsInTheActiveMode) {
    StageSelectLayer* select = openSelect(0);
    ASSERT_NE(select, nullptr);
    ASSERT_EQ(select->mode, 1);
    select->scrollLevelLayer(1);
    select->nextMode();
    frames(40);
    EXPECT_EQ(select->getPage(), 1);
    EXPECT_EQ(select->mode, 1);
    EXPECT_FLOAT_EQ(select->getScrollLayer()->getPositionX(), -320);
}

}  // namespace
