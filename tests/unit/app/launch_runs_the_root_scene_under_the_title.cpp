/*
 * Launches GameApp and checks what it leaves behind: the scene stack, the recorded audio preloads
 * and the order of the logged events. Preloads come from the test audio backend, scene changes
 * from the captured event log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "game/app/game_app.h"
#include "game/scenes/root_scene.h"
#include "game/scenes/title_scene.h"
#include "support/scene_flow_test.h"

namespace {

using LaunchScenes = SceneFlowTest;

std::vector<std::string> preloadedFiles() {
    std::vector<std::string> files;
    for (const engine::NullAudio::Call& call : milkatos::test::testAudio().calls()) {
        if (call.what != "preload") continue;
        // Cuts off the folders in front, so "a/sound/se_ok.wav" becomes "sound/se_ok.wav". A path
        // without "sound/" is kept whole and so fails the comparison visibly.
        const size_t sound = call.path.rfind("sound/");
        files.push_back(sound == std::string::npos ? call.path : call.path.substr(sound));
    }
    return files;
}

TEST_F(LaunchScenes, TheTitleIsPushedOverTheRootScene) {
    GameApp app;
    ASSERT_TRUE(app.run());
    frames(1);
    engine::Director& director = engine::Director::shared();
    ASSERT_EQ(director.getSceneStackSize(), 2u);
    EXPECT_NE(dynamic_cast<TitleScene*>(director.getRunningScene()), nullptr);
    ASSERT_NE(app.getRootScene(), nullptr);
    EXPECT_TRUE(app.getRootScene()->getChildren().empty());
}

TEST_F(LaunchScenes, SixSoundsArePreloadedInOrder) {
    GameApp app;
    app.run();
    EXPECT_EQ(preloadedFiles(),
              (std::vector<std::string>{"sound/se_ok.wav", "sound/se_beam_boss.wav",
                                        "sound/se_beam_power.wav", "sound/se_ironball.wav",
                                        "sound/se_slot_roll.wav", "sound/se_ufo_move.wav"}));
}

TEST_F(LaunchScenes, TheTitleIsRunningAfterTheFirstFrame) {
    // Capturing starts before the app is built, so that no launch event is missed.
    captureEvents();
    GameApp app;
    app.run();
    frames(1);
    const int advertising = firstEvent("AdvertisingActivity.start");
    const int root = firstEvent("scene RootScene");
    // Once this index is known to be 0 or more, the two greater-than checks also prove that both
    // scene events were logged.
    ASSERT_GE(advertising, 0);
    EXPECT_GT(root, advertising);
    EXPECT_GT(firstEvent("scene TitleScene"), root);
    EXPECT_EQ(logged("AdvertisingActivity.start"), 1);
}

}  // namespace
