/*
 * Checks which of the two pages the stage select opens on, how the page buttons slide between
 * them, and that input during a slide or fade starts nothing twice. The page shows in the scroll
 * layer's x, which is -320 times the page number. Mode 1 accepts a page button and mode 2 ignores
 * it, while the back key works in both.
 */
#include <gtest/gtest.h>

#include "engine/data/user_default.h"
#include "game/scenes/rule_layer.h"
#include "game/scenes/title_scene.h"
#include "unit/scenes/stage_select_screen.h"

namespace {

using StagePages = StageSelectTest;

struct PageCase {
    int progress;
    int lastChosen;
    int page;
};

class OpeningPage : public StageSelectTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(OpeningPage, FollowsProgressAndTheLastChoice) {
    // Has to be set before openSelect, which builds the scene at once.
    StageSelectScene::lastStageSelect = GetParam().lastChosen;
    StageSelectLayer* select = openSelect(GetParam().progress);
    EXPECT_EQ(select->getPage(), GetParam().page);
    EXPECT_FLOAT_EQ(select->getScrollLayer()->getPositionX(), -320.0f * GetParam().page);
    EXPECT_EQ(select->getNextPageButton()->isVisible(), GetParam().page == 0);
    EXPECT_EQ(select->getPreviousPageButton()->isVisible(), GetParam().page == 1);
}

// The page in these cases is the last choice divided by 20: 25 gives page 1 and 3 gives page 0. A
// progress of exactly 20 is the exception. Index 20, the first on the second page, has then just
// been opened, so page 1 is shown even after a last choice of 0 or 19.
INSTANTIATE_TEST_SUITE_P(Progress, OpeningPage,
                         ::testing::Values(PageCase{0, 0, 0}, PageCase{20, 0, 1},
                                           PageCase{20, 19, 1}, PageCase{21, 3, 0},
                                           PageCase{21, 20, 1}, PageCase{19, 19, 0},
                                           PageCase{40, 25, 1}, PageCase{40, 0, 0}));

TEST_F(StagePages, NextScrollsOnceEvenWhenTappedTwice) {
    StageSelectLayer* select = openSelect(25);
    captureEvents();
    tap(288, 24);
    EXPECT_EQ(select->mode, 2);
    // The slide is still running in mode 2, so this tap must be dropped without a second sound or
    // a second page step.
    tap(288, 24);
    frames(30);
    EXPECT_EQ(select->getPage(), 1);
    EXPECT_EQ(select->mode, 1);
    EXPECT_FLOAT_EQ(select->getScrollLayer()->getPositionX(), -320);
    EXPECT_EQ(logged("sound se_ok"), 1);
    EXPECT_FALSE(select->getNextPageButton()->isVisible());
    EXPECT_TRUE(select->getPreviousPageButton()->isVisible());
}

TEST_F(StagePages, ThePageChangesOnlyWhenTheSlideEnds) {
    StageSelectLayer* select = openSelect(25);
    tap(288, 24);
    // Ten frames is partway through the slide: the layer has moved but getPage still gives the old
    // page.
    frames(10);
    EXPECT_EQ(select->getPage(), 0);
    const float midway = select->getScrollLayer()->getPositionX();
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -320);
    frames(20);
    // The same point now leads back, because on page 1 the next button is hidden and the previous
    // one is shown.
    tap(288, 24);
    frames(30);
    EXPECT_EQ(select->getPage(), 0);
    EXPECT_FLOAT_EQ(select->getScrollLayer()->getPositionX(), 0);
}

TEST_F(StagePages, TheBackKeyLeavesForTheTitleEvenDuringASlide) {
    openSelect(25);
    tap(288, 24);
    frames(5);
    back();
    finishFade();
    EXPECT_NE(running<TitleScene>(), nullptr);
}

}  // namespace

namespace {

// One back press starts the way to the title; a second in the same fade, or one after a stage
// was chosen, must not build another scene (each title makes its Java calls again).
class OneSceneChangePerFade : public StageSelectTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OneSceneChangePerFade, OnlyTheFirstSceneChangeStands) {
    const bool stageFirst = GetParam();
    // Without this flag the stage tap would lead to the rules, and the scene expected below would
    // not be the GameScene.
    engine::UserDefault::shared().setBoolForKey(RuleLayer::kVisitedKey, true);
    StageSelectScene::lastStageSelect = 0;
    openSelect(3);
    captureEvents();
    if (stageFirst) {
        tap(stageCentre(0).x, stageCentre(0).y);
    } else {
        back();
    }
    back();
    finishFade();
    // The extra frames give a wrongly started second change time to reach the log.
    frames(30);
    // The bare prefix counts a change to any scene, and the next check tells which one it was.
    EXPECT_EQ(logged("scene "), 1);
    EXPECT_EQ(logged(stageFirst ? "scene GameScene" : "scene TitleScene"), 1);
}

INSTANTIATE_TEST_SUITE_P(BackTwiceOrAStageThenBack, OneSceneChangePerFade,
                         ::testing::Values(false, true));

}  // namespace
