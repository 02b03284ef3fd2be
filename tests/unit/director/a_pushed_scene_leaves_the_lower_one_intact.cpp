/*
 * Checks that a scene under a pushed one is paused and not torn down. RootScene registers a
 * notification observer and an update in init, which runs once, so a cleanup on the way would lose
 * them for good. The tests put a title scene on top, directly or followed by a fade to another
 * scene, and then post a notification to see that the root still hears it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/notification_center.h"
#include "engine/scene/transition.h"
#include "support/engine_fixture.h"
#include "unit/director/lifecycle_scene.h"

using namespace engine;
using milkatos::test::LifecycleScene;
using Log = std::vector<std::string>;

namespace {
// Observes a notification from init, as a root scene that stays under everything else.
struct RootScene : LifecycleScene {
    int heard = 0;
    int updates = 0;
    bool init(Log* l) {
        if (!LifecycleScene::init(l, "root")) return false;
        NotificationCenter::shared().addObserver(this, callfuncO_selector(RootScene::onNotice),
                                                 "notice", nullptr);
        scheduleUpdate();
        return true;
    }
    void onNotice(Ref*) { ++heard; }
    void update(float) override { ++updates; }
};

class Push : public milkatos::test::EngineTest {
  protected:
    Log log;
};
}  // namespace

TEST_F(Push, TheLowerSceneExitsWithoutCleanupAndKeepsItsInitTimeState) {
    auto* root = create<RootScene>(&log);
    Director::shared().runWithScene(root);
    frames(2);
    log.clear();
    Director::shared().pushScene(create<LifecycleScene>(&log, "title"));
    frames(1);
    // The push is applied in the next frame, number 2. The root gets both exit calls but no
    // cleanup line, and they come before the title enters.
    EXPECT_EQ(log, (Log{"2 root.exitStarted", "2 root.exit", "2 title.enter", "2 title.entered"}));
    EXPECT_EQ(Director::shared().getSceneStackSize(), 2u);
    EXPECT_FALSE(root->isRunning());

    const int updatesBefore = root->updates;
    frames(5);
    EXPECT_EQ(root->updates, updatesBefore);  // paused, not unscheduled
    NotificationCenter::shared().postNotification("notice");
    EXPECT_EQ(root->heard, 1);
}

TEST_F(Push, AFadeReplacesOnlyTheTopAndTheRootStaysAtTheBottom) {
    auto* root = create<RootScene>(&log);
    Director::shared().runWithScene(root);
    Director::shared().pushScene(create<LifecycleScene>(&log, "title"));
    frames(1);
    Director::shared().replaceScene(
        TransitionFade::create(0.5f, create<LifecycleScene>(&log, "next"), {255, 255, 255}));
    // One frame applies the request and 30 more play the 0.5 second fade.
    frames(31);
    EXPECT_EQ(Director::shared().getSceneStackSize(), 2u);
    // The cast relies on the fade being over, when the running scene is the incoming one and no
    // longer the transition.
    EXPECT_EQ(static_cast<LifecycleScene*>(Director::shared().getRunningScene())->name, "next");
    EXPECT_FALSE(root->isRunning());
    NotificationCenter::shared().postNotification("notice");
    EXPECT_EQ(root->heard, 1);
}
