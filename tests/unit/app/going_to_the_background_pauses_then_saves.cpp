/*
 * Sends GameApp to the background and back and checks the order of the side effects. A Witness
 * observes chosen notifications and, as each arrives, turns the frame loop, the splash flag and
 * the last audio call into one string. Comparing these snapshots with the state after the call
 * shows what came before a notification and what came after it. Each test runs the app and one
 * frame first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/notification_center.h"
#include "engine/data/user_default.h"
#include "engine/scene/director.h"
#include "game/app/game_app.h"
#include "game/persistence/inventory.h"
#include "game/platform/advertising_controller.h"
#include "support/scene_flow_test.h"

namespace {

// Notes what the game looked like at the moment a notification arrived.
class Witness : public engine::Ref {
  public:
    // Must be set before the first notification arrives, since calling an empty std::function
    // throws; SetUp does so.
    std::function<std::string()> look;
    std::vector<std::string> seen;
    void notice(engine::Ref*) { seen.push_back(look()); }
};

class Lifecycle : public SceneFlowTest {
  protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        witness.look = [] {
            std::string state = engine::Director::shared().isAnimating() ? "animating" : "stopped";
            state += AdvertisingController::_splashAdShown ? " splash-shown" : " splash-free";
            return state + " audio:" + lastAudioCall();
        };
    }
    void TearDown() override {
        // The witness is a member of the fixture and is registered by address, so it is removed
        // from the shared center before the fixture is destroyed.
        engine::NotificationCenter::shared().removeAllObservers(&witness);
        SceneFlowTest::TearDown();
    }
    void watch(const char* name) {
        engine::NotificationCenter::shared().addObserver(
            &witness, callfuncO_selector(Witness::notice), name, nullptr);
    }
    static std::string lastAudioCall() {
        const auto& calls = milkatos::test::testAudio().calls();
        return calls.empty() ? "none" : calls.back().what;
    }

    Witness witness;
};

TEST_F(Lifecycle, BackgroundStopsFramesThenTellsThenPausesAndWrites) {
    GameApp app;
    app.run();
    frames(1);
    // Watching starts after the launch, so seen holds only what the background call sends.
    watch("my_event_come_to_background");
    Inventory::sharedInstance()->addItem(7);
    Inventory::sharedInstance()->commit();
    engine::UserDefault::shared().setBoolForKey("RuleSceneVisited", true);

    app.applicationDidEnterBackground();

    ASSERT_EQ(witness.seen.size(), 1u);
    EXPECT_EQ(witness.seen[0].substr(0, 7), "stopped");
    // No pause in the snapshot, but pause as the last call afterwards: the audio is paused after
    // the observers are told.
    EXPECT_EQ(witness.seen[0].find("pause"), std::string::npos) << witness.seen[0];
    EXPECT_EQ(lastAudioCall(), "pause");
    EXPECT_TRUE(std::filesystem::exists(writableDir + "inventory.xml"));
    EXPECT_TRUE(std::filesystem::exists(engine::UserDefault::filePath()));
    EXPECT_FALSE(engine::Director::shared().isAnimating());
}

TEST_F(Lifecycle, ForegroundAsksForLINEThenFreesTheSplashThenTellsThenResumes) {
    GameApp app;
    app.run();
    frames(1);
    app.applicationDidEnterBackground();
    // Raised by hand so that the foreground call has a flag to clear; the two snapshots then show
    // on which side of each notification that happens.
    AdvertisingController::_splashAdShown = true;
    watch("my_socialcenter_event_line_available");
    watch("my_event_come_to_foreground");

    app.applicationWillEnterForeground();

    ASSERT_EQ(witness.seen.size(), 2u);
    // Both snapshots still read stopped and audio:pause, so frames and sound resume only after the
    // second notification. Between the two, the splash flag is cleared.
    EXPECT_EQ(witness.seen[0], "stopped splash-shown audio:pause");
    EXPECT_EQ(witness.seen[1], "stopped splash-free audio:pause");
    EXPECT_TRUE(engine::Director::shared().isAnimating());
    EXPECT_EQ(lastAudioCall(), "resume");
}

TEST_F(Lifecycle, BackgroundWritesTheSaveStoreWithNoStageRunning) {
    GameApp app;
    app.run();
    frames(1);
    // Removed first, so finding the file afterwards proves that the background call wrote it.
    // Removing a file that does not exist is no error here.
    std::filesystem::remove(writableDir + "inventory.xml");
    app.applicationDidEnterBackground();
    EXPECT_TRUE(std::filesystem::exists(writableDir + "inventory.xml"));
    EXPECT_TRUE(std::filesystem::exists(writableDir + "savedata.xml"));
}

}  // namespace
