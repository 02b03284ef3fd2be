/*
 * Checks that nodes can be removed, and even freed, from inside their own update, timer or touch
 * callback. Busy passes each of these calls to run(), which logs it and then calls a hook that the
 * test sets to remove nodes. The log then shows who was still called in that frame and the ones
 * after it. The scene's child count shows in some tests what is left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;
using Phase = TouchDispatcher::Phase;
using Log = std::vector<std::string>;

namespace {
// Every callback logs its name and then runs the hook, which may free the node.
struct Busy : Node, TargetedTouchDelegate {
    Log* log = nullptr;
    std::string name;
    std::function<void(Busy*)> hook;
    using Node::init;
    bool init(Log* l, std::string n) {
        log = l;
        name = std::move(n);
        return true;
    }
    void onEnter() override {
        // The last argument lets a touch go on to the other delegates, so several nodes can hear
        // the same one. The dispatcher is given a plain this, which is why onExit() has to take it
        // back before the node can be freed.
        Director::shared().getTouchDispatcher().addTargetedDelegate(this, 0, false);
        Node::onEnter();
    }
    void onExit() override {
        Director::shared().getTouchDispatcher().removeDelegate(this);
        Node::onExit();
    }
    void update(float) override { run("update"); }
    void tick(float) { run("timer"); }
    bool onTouchBegan(Touch*) override { return run("touch"), true; }
    void run(const char* what) {
        // The log line comes before the hook, because the hook may free this node and no member
        // may be read after that.
        log->push_back(name + "." + what);
        if (hook) hook(this);
    }
};

class RemovalInCallbacks : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = create<Scene>();
        Director::shared().runWithScene(scene);
    }
    Busy* add(Node* parent, const std::string& name) {
        auto* node = create<Busy>(&log, name);
        parent->addChild(node);
        return node;
    }
    Scene* scene = nullptr;
    Log log;
};

void removeSelf(Busy* b) {
    b->removeFromParent();
}
}  // namespace

TEST_F(RemovalInCallbacks, AnUpdateThatRemovesItsNodeLeavesTheOthersRunning) {
    Busy* a = add(scene, "a");
    Busy* b = add(scene, "b");
    Busy* c = add(scene, "c");
    for (Busy* n : {a, b, c}) n->scheduleUpdate();
    b->hook = removeSelf;
    frames(2);
    // The second node runs once and is gone, yet the third still gets its turn in that same frame.
    // The second frame runs only the two that are left.
    EXPECT_EQ(log, (Log{"a.update", "b.update", "c.update", "a.update", "c.update"}));
}

TEST_F(RemovalInCallbacks, AnUpdateThatRemovesALaterNodeOrItsOwnParentStopsThemAtOnce) {
    Busy* holder = add(scene, "holder");
    Busy* first = add(holder, "first");
    Busy* second = add(holder, "second");
    Busy* later = add(scene, "later");
    for (Busy* n : {first, second, later}) n->scheduleUpdate();
    first->hook = [&](Busy*) {
        // The order matters: removing the holder also frees the node that owns this hook, so it
        // has to be the last thing the hook does.
        later->removeFromParent();
        holder->removeFromParent();  // frees first and second too
    };
    frames(2);
    // The other two nodes were due later in the same frame, and neither may run once it has been
    // removed.
    EXPECT_EQ(log, (Log{"first.update"}));
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

TEST_F(RemovalInCallbacks, ATimerThatRemovesItsNodeIsNotCalledAgain) {
    Busy* blade = add(scene, "blade");
    Busy* other = add(scene, "other");
    blade->schedule(schedule_selector(Busy::tick), 0);
    other->schedule(schedule_selector(Busy::tick), 0);
    blade->hook = removeSelf;
    // An interval of 0 fires once a frame, but the first frame only arms the timers. Four frames
    // therefore give three calls for the node that stays and one for the node that removes itself.
    frames(4);
    EXPECT_EQ(log, (Log{"blade.timer", "other.timer", "other.timer", "other.timer"}));
}

TEST_F(RemovalInCallbacks, ATouchHandlerThatRemovesItselfOrItsNeighbourLeavesTheDispatchSound) {
    Busy* under = add(scene, "under");
    Busy* twinkle = add(scene, "twinkle");
    Busy* top = add(scene, "top");
    twinkle->hook = removeSelf;
    top->hook = [&](Busy*) {
        top->hook = nullptr;
        under->removeFromParent();
    };
    // The node added last hears a touch first. It removes the lowest node before that one's turn,
    // and then the middle node removes itself, so the first touch reaches two nodes and the second
    // touch only one.
    touch(Phase::Began, 0, 10, 10);
    frames(1);
    touch(Phase::Began, 1, 10, 10);
    frames(1);
    EXPECT_EQ(log, (Log{"top.touch", "twinkle.touch", "top.touch"}));
    EXPECT_EQ(scene->getChildrenCount(), 1);
}

TEST_F(RemovalInCallbacks, RemovingTheRunningSceneContentsFromAnUpdateDuringTheFrameIsSafe) {
    Busy* a = add(scene, "a");
    // The child is scheduled ahead of its parent and so gets one update in before the parent's
    // update clears the scene. The two frames after that add nothing.
    add(a, "child")->scheduleUpdate();
    a->scheduleUpdate();
    a->hook = [&](Busy*) { scene->removeAllChildren(); };
    frames(3);
    EXPECT_EQ(log, (Log{"child.update", "a.update"}));
}
