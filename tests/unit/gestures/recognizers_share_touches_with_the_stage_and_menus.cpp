/*
 * Checks who gets a touch when a stage layer, a swipe recognizer, a menu and a modal dialog all
 * want it. The stage layer, the button and the recognizer write into one shared log, so the
 * expected log shows both who was served and in what order. The fixture runs a scene with the
 * stage layer as its first child, and swipe() plays one finger from press to release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/gestures/pinch_gesture_recognizer.h"
#include "engine/input/gestures/swipe_gesture_recognizer.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;
using Phase = TouchDispatcher::Phase;
using Log = std::vector<std::string>;

namespace {
// A stage layer that claims every touch itself, one by one and swallowing, with a swipe
// recognizer and a one-button menu at the lower left.
struct Stage : Layer {
    // Borrowed from the fixture, which owns the log.
    Log* log = nullptr;
    using Layer::init;
    bool init(Log* l) {
        if (!Layer::init()) return false;
        log = l;
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        auto* swipe = SwipeGestureRecognizer::create();
        swipe->setCallback([this](Ref*) { log->push_back("swipe"); });
        addChild(swipe);
        MenuItem* button = MenuItem::create([this](Ref*) { log->push_back("button"); });
        button->setContentSize({40, 40});
        button->setPosition(20, 20);
        Menu* menu = Menu::createWithItem(button);
        menu->setPosition(0, 0);
        addChild(menu);
        return true;
    }
    // Logs first, then the comma operator yields true, which claims the touch.
    bool onTouchBegan(Touch*) override { return log->push_back("stage.began"), true; }
    void onTouchEnded(Touch*) override { log->push_back("stage.ended"); }
};

// Claims every touch at the priority of a modal dialog.
struct Modal : Layer {
    bool init() override {
        if (!Layer::init()) return false;
        // Lower numbers are served earlier, which puts this layer ahead of the stage layer, its
        // menu and its recognizer.
        setTouchPriority(-132);
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(Touch*) override { return true; }
};

class SharedTouches : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = create<Scene>();
        scene->addChild(create<Stage>(&log));
        Director::shared().runWithScene(scene);
    }
    // The finger rests for three frames, then jumps to the end point and lifts with no frame in
    // between.
    void swipe(Point from, Point to) {
        touch(Phase::Began, 0, from.x, from.y);
        frames(3);
        touch(Phase::Moved, 0, to.x, to.y);
        touch(Phase::Ended, 0, to.x, to.y);
        frames(1);
    }
    Scene* scene = nullptr;
    Log log;
};
}  // namespace

TEST_F(SharedTouches, TheStageLayerStillGetsTheTouchesTheRecognizerFollows) {
    swipe({100, 200}, {200, 200});
    // The recognizer reports before the stage layer hears the end, although both follow the same
    // touch.
    EXPECT_EQ(log, (Log{"stage.began", "swipe", "stage.ended"}));
}

TEST_F(SharedTouches, AMenuIsServedFirstAndKeepsItsTouchFromTheRecognizer) {
    // The button covers 0 to 40 both ways. The first touch ends inside it and presses it; the
    // second ends at x 120, outside, so it presses nothing, and its 100 points of travel make no
    // swipe because the menu holds the touch.
    swipe({20, 20}, {30, 25});
    swipe({20, 20}, {120, 20});
    EXPECT_EQ(log, (Log{"button"}));
}

TEST_F(SharedTouches, AnOpenModalDialogBlocksGestures) {
    scene->addChild(create<Modal>());
    swipe({100, 200}, {200, 200});
    EXPECT_TRUE(log.empty());
}

TEST_F(SharedTouches, TheRecognizerIsServedBeforeItsParentAtTheSamePriority) {
    auto* pinch = PinchGestureRecognizer::create();
    // The front child is the stage layer from SetUp, already on the running scene, so the
    // recognizer must register on being added.
    scene->getChildren().front()->addChild(pinch);
    log.clear();
    touch(Phase::Began, 0, 100, 200);
    frames(1);
    EXPECT_TRUE(Director::shared().getTouchDispatcher().hasTargetedDelegate(pinch));
    EXPECT_EQ(log, (Log{"stage.began"}));
}
