/*
 * Pins down the frame and the order in which scene callbacks fall when the Director fades,
 * replaces, pushes or pops. Each LifecycleScene writes its callbacks into one shared log, and a
 * test asks for a scene change, runs a counted number of frames and compares the whole log. Frames
 * count from 0 and a request made between frames is applied in the next one. A few tests look
 * instead at the render queue, the captured events or the length a TransitionFade settles on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/transition.h"
#include "support/engine_fixture.h"
#include "support/queue_vertices.h"
#include "unit/director/lifecycle_scene.h"

using namespace engine;
using milkatos::test::LifecycleScene;
using Log = std::vector<std::string>;

namespace {
constexpr Color3B kWhite{255, 255, 255};

// Lets a test make its scene request from inside a node's update, in the middle of a frame, rather
// than between two frames.
struct Requester : Node {
    std::function<void()> onUpdate;
    void update(float) override {
        if (onUpdate) onUpdate();
    }
};

class Fade : public milkatos::test::EngineTest {
  protected:
    LifecycleScene* scene(const std::string& name, Color4B fill = {0, 0, 0, 255}) {
        auto* s = create<LifecycleScene>(&log, name);
        s->addChild(create<LayerColor>(fill));
        return s;
    }
    // Half a second at 60 frames a second is 30 frames, so a fade applied in frame 3 ends in frame
    // 33.
    void fadeTo(Scene* incoming) {
        Director::shared().replaceScene(TransitionFade::create(0.5f, incoming, kWhite));
    }
    // The colour of the first thing drawn: the scene on show under the fade.
    Color4B shownFill() {
        Director::shared().buildRenderQueue();
        return milkatos::test::queueVertices(Director::shared().getRenderQueue()).front().color;
    }
    // The scenes keep a bare pointer to this log and write to it even from their destructor, so it
    // must outlive them.
    Log log;
};
}  // namespace

TEST_F(Fade, TheCallbacksFallOnTheRequestFrameAndThirtyFramesLater) {
    Director::shared().runWithScene(scene("a"));
    frames(3);
    log.clear();
    fadeTo(scene("b"));  // applied in frame 3
    // These are frames 3 to 32, one short of the end, so the closing callbacks must still be
    // absent.
    frames(30);
    EXPECT_EQ(log, (Log{"3 a.exitStarted", "3 b.enter"}));
    EXPECT_TRUE(Director::shared().isTransitioning());
    frames(1);
    EXPECT_EQ(log, (Log{"3 a.exitStarted", "3 b.enter", "33 a.exit", "33 b.entered", "33 a.cleanup",
                        "33 a.deleted"}));
    EXPECT_FALSE(Director::shared().isTransitioning());
    EXPECT_EQ(Director::shared().getSceneStackSize(), 1u);
}

TEST_F(Fade, ARequestMadeInAnUpdateStartsInThatFrame) {
    LifecycleScene* a = scene("a");
    Director::shared().runWithScene(a);
    auto* requester = create<Requester>();
    a->addChild(requester);
    requester->scheduleUpdate();
    LifecycleScene* b = scene("b");
    // The scene is not handed to the director until frame 10, so the guard keeps it alive through
    // the frames before that.
    RetainGuard keepB(b);
    requester->onUpdate = [&] {
        if (Director::shared().getFrameCount() == 10) fadeTo(b);
    };
    log.clear();
    // Frames 0 to 40, the last being the one in which the fade ends: 10 + 30.
    frames(41);
    EXPECT_EQ(log, (Log{"10 a.exitStarted", "10 b.enter", "40 a.exit", "40 b.entered",
                        "40 a.cleanup", "40 a.deleted"}));
}

TEST_F(Fade, TheIncomingSceneIsShownFromTheMidpointUnderFullWhite) {
    Director::shared().runWithScene(scene("a", {255, 0, 0, 255}));
    fadeTo(scene("b", {0, 0, 255, 255}));
    frames(15);  // the fade has advanced 14 frames
    EXPECT_EQ(shownFill().r, 255);
    // This brings the fade to 15 of its 30 frames, the midpoint, where the first colour drawn
    // changes from red to blue.
    frames(1);
    EXPECT_EQ(shownFill().b, 255);
    // The last vertex drawn belongs to the white cover, which has to be opaque at this point to
    // hide the switch of scenes.
    EXPECT_EQ(milkatos::test::queueVertices(Director::shared().getRenderQueue()).back().color.a,
              255);
    frames(15);
    EXPECT_FALSE(Director::shared().isTransitioning());
    Director::shared().buildRenderQueue();
    // The one command left is the fill of the incoming scene; the cover no longer draws.
    EXPECT_EQ(Director::shared().getRenderQueue().commands().size(), 1u);
}

TEST_F(Fade, TheSceneEventIsLoggedAtTheRequestFrame) {
    captureEvents();
    Director::shared().runWithScene(scene("a"));
    frames(6);
    fadeTo(scene("b"));
    frames(1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "0.000 scene LifecycleScene");
    // Six frames have passed at the request, and 6 / 60 gives 0.100. The fade adds no event of its
    // own, and the line names the incoming scene.
    EXPECT_EQ(events[1], "0.100 scene LifecycleScene");
}

TEST_F(Fade, AReplaceDuringAFadeFinishesItAtOnceThenFadesFromItsIncomingScene) {
    Director::shared().runWithScene(scene("a"));
    LifecycleScene* b = scene("b");
    fadeTo(b);
    frames(10);
    log.clear();
    fadeTo(scene("c"));  // applied in frame 10
    frames(1);
    // The first fade is closed completely, down to deleting its outgoing scene, before the second
    // one starts. All of it happens in frame 10, so the new fade runs its full 30 frames to frame
    // 40.
    EXPECT_EQ(log, (Log{"10 a.exit", "10 b.entered", "10 a.cleanup", "10 a.deleted",
                        "10 b.exitStarted", "10 c.enter"}));
    log.clear();
    frames(30);
    EXPECT_EQ(log, (Log{"40 b.exit", "40 c.entered", "40 b.cleanup", "40 b.deleted"}));
    EXPECT_EQ(Director::shared().getSceneStackSize(), 1u);
}

TEST_F(Fade, AReplaceWithoutATransitionSwitchesInTheRequestFrame) {
    Director::shared().runWithScene(scene("a"));
    frames(2);
    log.clear();
    Director::shared().replaceScene(scene("b"));
    frames(1);
    // Without a fade the old scene is through its exit and cleanup before the new one enters, but
    // it is deleted only after the new one has entered.
    EXPECT_EQ(log, (Log{"2 a.exitStarted", "2 a.exit", "2 a.cleanup", "2 b.enter", "2 b.entered",
                        "2 a.deleted"}));
}

TEST_F(Fade, AskingForTheSceneThatAlreadyRunsIsIgnored) {
    LifecycleScene* a = scene("a");
    Director::shared().runWithScene(a);
    LifecycleScene* b = scene("b");
    fadeTo(b);
    frames(5);
    log.clear();
    // During the fade the incoming scene already counts as the running one, so these three
    // requests change nothing. The fade keeps its own time: begun in frame 0, it still ends in
    // frame 30.
    fadeTo(b);
    Director::shared().replaceScene(b);
    Director::shared().pushScene(b);
    frames(1);
    EXPECT_TRUE(log.empty());
    frames(25);
    EXPECT_EQ(log, (Log{"30 a.exit", "30 b.entered", "30 a.cleanup", "30 a.deleted"}));
    EXPECT_TRUE(b->isRunning());
}

TEST_F(Fade, ABadDurationStillGivesAFadeThatEnds) {
    // NaN, a negative time and zero all give the shortest fade, 2 frames. At the other end 1e30
    // seconds is held to 36000 frames, which is ten minutes at 60 a second.
    for (float duration : {std::nanf(""), -1.0f, 0.0f}) {
        auto* fade = TransitionFade::create(duration, scene("x"), kWhite);
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->getTotalFrames(), 2) << duration;
    }
    EXPECT_EQ(TransitionFade::create(1e30f, scene("y"), kWhite)->getTotalFrames(), 36000);
}

TEST_F(Fade, APopDuringAFadeFinishesTheFadeFirst) {
    Director::shared().runWithScene(scene("root"));
    Director::shared().pushScene(scene("title"));
    frames(1);
    fadeTo(scene("next"));
    frames(3);
    log.clear();
    // The pop takes effect within the call, with no frame run before the log is read. Frames 0 to
    // 3 have passed, so every line carries 4. The incoming scene is first given its full entry and
    // is then taken off again, which uncovers the root.
    Director::shared().popScene();
    EXPECT_EQ(log, (Log{"4 title.exit", "4 next.entered", "4 title.cleanup", "4 title.deleted",
                        "4 next.exitStarted", "4 next.exit", "4 next.cleanup", "4 root.enter",
                        "4 root.entered", "4 next.deleted"}));
    EXPECT_EQ(Director::shared().getSceneStackSize(), 1u);
}
