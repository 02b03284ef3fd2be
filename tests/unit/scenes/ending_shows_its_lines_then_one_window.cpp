/*
 * Runs the ending from its entry fade to the title. The layer stays in mode 1 while its two lines
 * fade in and until a tap opens the window, is in mode 2 with the window open, and goes to 3 when
 * a later tap leaves. openEnding waits out the entry fade, so the frame counts in the tests start
 * after it.
 */
#include <gtest/gtest.h>

#include "game/scenes/ending_layer.h"
#include "game/scenes/ending_scene.h"
#include "game/scenes/ending_window.h"
#include "game/scenes/scene_fade.h"
#include "game/scenes/title_scene.h"
#include "support/scene_flow_test.h"

namespace {

class Ending : public SceneFlowTest {
  protected:
    EndingLayer* openEnding() {
        start(engine::create<engine::Scene>());
        replaceSceneWithFade(EndingScene::create());
        finishFade();
        return screen<EndingLayer>();
    }
    int windows(EndingLayer* ending) {
        int n = 0;
        // Looks at direct children only; each successful cast adds 1.
        for (engine::Node* child : ending->getChildren())
            n += dynamic_cast<EndingWindow*>(child) != nullptr;
        return n;
    }
};

TEST_F(Ending, BuildingTheSceneSetsTheFlagAtOnce) {
    EXPECT_FALSE(save().getBoolForKey("ending40"));
    // The scene is never run here, so the flag has to be set during creation.
    EndingScene* scene = EndingScene::create();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(save().getBoolForKey("ending40"));
}

TEST_F(Ending, TheLinesFadeInOneAfterTheOther) {
    EndingLayer* ending = openEnding();
    EXPECT_EQ(ending->mode, 1);
    frames(18);
    EXPECT_EQ(ending->getFirstLine()->getOpacity(), 255);
    EXPECT_EQ(ending->getSecondLine()->getOpacity(), 0);
    // The second line starts after the first is full and is itself full by frame 18 + 33 = 51.
    frames(33);
    EXPECT_EQ(ending->getSecondLine()->getOpacity(), 255);
    EXPECT_EQ(ending->phase, 4);
}

TEST_F(Ending, TapsBeforeBothLinesAreShownDoNothing) {
    EndingLayer* ending = openEnding();
    frames(20);
    tap(160, 240);
    EXPECT_EQ(windows(ending), 0);
    EXPECT_EQ(ending->mode, 1);
}

TEST_F(Ending, TheFirstTapAfterOpensExactlyOneWindowThatReturnsToTheTitle) {
    EndingLayer* ending = openEnding();
    frames(60);
    tap(160, 240);
    // No frame runs between the two taps, so the layer has to leave mode 1 within the first.
    tap(160, 240);
    EXPECT_EQ(windows(ending), 1);
    EXPECT_EQ(ending->mode, 2);
    frames(60);
    tap(160, 240);
    EXPECT_EQ(windows(ending), 1);
    frames(150);
    tap(160, 240);
    EXPECT_EQ(ending->mode, 3);
    finishFade();
    EXPECT_NE(running<TitleScene>(), nullptr);
}

TEST_F(Ending, TheBackKeyDoesNothing) {
    EndingLayer* ending = openEnding();
    frames(60);
    back();
    // Waiting as long as a fade takes would bring out a scene change begun by the key.
    finishFade();
    EXPECT_NE(running<EndingScene>(), nullptr);
    EXPECT_EQ(ending->mode, 1);
}

}  // namespace
