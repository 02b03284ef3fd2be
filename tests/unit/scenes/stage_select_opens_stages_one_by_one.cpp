/*
 * Checks which of the 40 stage buttons are enabled for a stored progress, and where the buttons
 * and their icons sit. A progress of p opens the indexes 0 to p, because the stage after the last
 * cleared one is open as well. The fixture finds a button by the tag of its row menu and then by
 * its stage index.
 */
#include <gtest/gtest.h>

#include "engine/scene/sprite.h"
#include "unit/scenes/stage_select_screen.h"

namespace {

using StageLocks = StageSelectTest;

TEST_F(StageLocks, WithNoSaveDataOnlyTheFirstStageIsOpen) {
    StageSelectLayer* select = openSelect(0);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(stageButton(select, i)->isEnabled(), i == 0) << i;
    EXPECT_EQ(select->getPage(), 0);
    EXPECT_FALSE(select->getTimeAttackButton()->isVisible());
    EXPECT_TRUE(select->getNextPageButton()->isVisible());
    EXPECT_FALSE(select->getPreviousPageButton()->isVisible());
}

TEST_F(StageLocks, StagesUpToTheProgressAreOpen) {
    StageSelectLayer* select = openSelect(7);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(stageButton(select, i)->isEnabled(), i <= 7) << i;
}

TEST_F(StageLocks, ButtonsSitInRowsOfFiveWithTheirIcons) {
    StageSelectLayer* select = openSelect(40);
    struct Icon {
        int stage;
        engine::Rect rect;
    };
    // The four rects fit a sheet with nine cells in a row, 56 apart, where the first page starts
    // at cell 1 and the second at cell 27. Index 19 is then cell 20, in row 2 and column 2, which
    // gives (112, 112).
    const Icon icons[] = {{0, {56, 0, 48, 48}},
                          {19, {112, 112, 48, 48}},
                          {20, {0, 168, 48, 48}},
                          {39, {56, 280, 48, 48}}};
    for (const Icon& icon : icons) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(stageButton(select, icon.stage));
        ASSERT_NE(item, nullptr);
        auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        ASSERT_NE(normal, nullptr);
        EXPECT_EQ(normal->getTextureRect(), icon.rect) << icon.stage;
        const engine::Point centre = item->convertToWorldSpaceAR({0, 0});
        // Taking off the scroll offset and the width of the first page leaves the place on the
        // button's own page, whichever page is showing. Index 39 comes out at x = 48 + 56 * 4 =
        // 272 and y = 328 - 72 * 3 = 112.
        const float pageShift = icon.stage >= 20 ? 320 : 0;
        EXPECT_FLOAT_EQ(centre.x - select->getScrollLayer()->getPositionX() - pageShift,
                        stageCentre(icon.stage).x);
        EXPECT_FLOAT_EQ(centre.y, stageCentre(icon.stage).y);
    }
}

TEST_F(StageLocks, ALockedButtonShowsTheLockAndIgnoresTaps) {
    StageSelectLayer* select = openSelect(0);
    auto* item = dynamic_cast<engine::MenuItemSprite*>(stageButton(select, 1));
    auto* lock = dynamic_cast<engine::Sprite*>(item->getDisabledImage());
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getTextureRect(), (engine::Rect{0, 0, 48, 48}));
    EXPECT_TRUE(lock->isVisible());
    captureEvents();
    tap(stageCentre(1).x, stageCentre(1).y);
    // No fade should be running. The frames are stepped so that a wrongly started scene change
    // would be seen below.
    finishFade();
    EXPECT_EQ(select->mode, 1);
    EXPECT_EQ(logged("sound"), 0);
    EXPECT_NE(running<StageSelectScene>(), nullptr);
}

TEST_F(StageLocks, AProgressOutOfRangeStillLeavesTheFirstStageOpen) {
    // Compared directly with the indexes, -5 would lock every stage and leave the player nothing
    // to choose.
    StageSelectLayer* select = openSelect(-5);
    EXPECT_TRUE(stageButton(select, 0)->isEnabled());
    EXPECT_FALSE(stageButton(select, 1)->isEnabled());
}

}  // namespace
