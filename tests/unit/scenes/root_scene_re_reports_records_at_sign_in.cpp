/*
 * Checks that the root scene reports the stored records above zero when the player signs in, stage
 * progress before time attack. The tests store values, fire the sign-in by hand and read the event
 * log, which starts once the scene is running.
 */
#include <gtest/gtest.h>

#include "game/platform/game_center.h"
#include "game/scenes/root_scene.h"
#include "support/scene_flow_test.h"

namespace {

class RootSceneSignIn : public SceneFlowTest {
  protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        start(RootScene::create());
        captureEvents();
    }
};

TEST_F(RootSceneSignIn, NothingIsReportedWithoutRecords) {
    GameCenter::playerAuthenticated();
    EXPECT_EQ(logged("reportScore"), 0);
}

TEST_F(RootSceneSignIn, OnlyRecordsAboveZeroAreReported) {
    save().setIntegerForKey("BoardStageProgress", 12);
    save().setLongLongForKey("BoardTimeAttack000", 0);
    GameCenter::playerAuthenticated();
    EXPECT_EQ(logged("GameActivity.reportScore BoardStageProgress 12"), 1);
    EXPECT_EQ(logged("reportScore BoardTimeAttack000"), 0);
}

TEST_F(RootSceneSignIn, BothRecordsAreReportedInOrder) {
    save().setIntegerForKey("BoardStageProgress", 40);
    save().setLongLongForKey("BoardTimeAttack000", 54321);
    GameCenter::playerAuthenticated();
    const int progress = firstEvent("reportScore BoardStageProgress 40");
    const int time = firstEvent("reportScore BoardTimeAttack000 54321");
    // A position of 0 or more means the first report was found, and the later position of the
    // other then proves both its presence and the order.
    ASSERT_GE(progress, 0);
    EXPECT_GT(time, progress);
}

TEST_F(RootSceneSignIn, TheRootSceneStopsListeningWhenItIsGone) {
    // Resetting the director drops the scene, so the positive record stored next finds no listener
    // to report it.
    engine::Director::shared().reset();
    save().setIntegerForKey("BoardStageProgress", 3);
    GameCenter::playerAuthenticated();
    EXPECT_EQ(logged("reportScore"), 0);
}

}  // namespace
