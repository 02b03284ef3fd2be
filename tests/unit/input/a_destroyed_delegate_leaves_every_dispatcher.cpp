#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/gestures/swipe_gesture_recognizer.h"
#include "engine/input/keypad_dispatcher.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"
#include "unit/input/recording_delegates.h"

using namespace engine;
using Phase = TouchDispatcher::Phase;
using milkatos::test::RecordingStandard;
using milkatos::test::RecordingTargeted;

namespace {
struct EveryInputLayer : Layer {
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        setKeypadEnabled(true);
        setAccelerometerEnabled(true);
        return true;
    }
};

class DeadDelegates : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Director::shared().runWithScene(create<Scene>());
        frames(1);
    }
    size_t registered() {
        Director& d = Director::shared();
        return d.getTouchDispatcher().delegateCount() + d.getKeypadDispatcher().delegateCount() +
               d.getAccelerometer().delegateCount();
    }
    // A finger down and up at the centre, the back key and one accelerometer sample.
    void everyInput() {
        Director::shared().getAccelerometer().setReading(0, -1, 0);
        touch(Phase::Began, 0, 160, 240);
        frames(1);
        touch(Phase::Ended, 0, 160, 240);
        Director::shared().getKeypadDispatcher().dispatchBackClicked();
        frames(1);
    }
};
}  // namespace

// Each node registers as it does in onEnter, but outside any tree, and is then freed without an
// onExit: the way a node removed in the middle of a lifecycle walk used to end.
TEST_F(DeadDelegates, ANodeFreedWhileRegisteredIsGoneFromTheDispatchers) {
    struct Case {
        const char* name;
        std::function<Node*()> make;
    };
    const Case cases[] = {
        {"a layer taking touches, the back key and the accelerometer",
         [] { return create<EveryInputLayer>(); }},
        {"a one-by-one layer",
         [] {
             Layer* layer = create<EveryInputLayer>();
             layer->setTouchMode(TouchMode::OneByOne);
             return layer;
         }},
        {"a menu", [] { return Menu::create(); }},
        {"a swipe recognizer", [] { return SwipeGestureRecognizer::create(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = registered();
        {
            RefPtr<Node> node = c.make();
            frames(1);
            node->onEnter();
            EXPECT_GT(registered(), before);
        }
        EXPECT_EQ(registered(), before);
        everyInput();
    }
}

TEST_F(DeadDelegates, PlainDelegatesLeaveWhenTheyGoOutOfScope) {
    std::vector<std::string> log;
    TouchDispatcher& touches = Director::shared().getTouchDispatcher();
    const size_t before = touches.delegateCount();
    {
        RecordingTargeted targeted(&log, "targeted");
        RecordingStandard standard(&log, "standard");
        touches.addTargetedDelegate(&targeted, 0, false);
        touches.addStandardDelegate(&standard, 0);
        // A copy is a delegate of its own, registered nowhere.
        RecordingStandard copy = standard;
        EXPECT_FALSE(touches.hasStandardDelegate(&copy));
    }
    EXPECT_EQ(touches.delegateCount(), before);
    everyInput();
    EXPECT_TRUE(log.empty());
}

// A delegate added during a dispatch waits for its end; freed before that, it never arrives.
TEST_F(DeadDelegates, ADelegateFreedWhileItsRegistrationWaitsNeverArrives) {
    std::vector<std::string> log;
    TouchDispatcher touches;
    RecordingTargeted first(&log, "first", false);
    auto late = std::make_unique<RecordingTargeted>(&log, "late");
    first.onBegan = [&](Touch*) {
        if (!late) return;
        touches.addTargetedDelegate(late.get(), 0, false);
        late.reset();
    };
    touches.addTargetedDelegate(&first, 0, false);
    touches.handleTouch(Phase::Began, 0, {160, 240}, 480);
    EXPECT_EQ(touches.delegateCount(), 1u);
    touches.handleTouch(Phase::Began, 1, {160, 240}, 480);
    EXPECT_EQ(log, (std::vector<std::string>{"first.began:0", "first.began:1"}));
}

// The dispatcher may go first: the delegates it held forget it and outlive it safely.
TEST_F(DeadDelegates, DelegatesOutliveTheirDispatchers) {
    std::vector<std::string> log;
    RecordingTargeted targeted(&log, "targeted");
    auto layer = RefPtr<Layer>(create<EveryInputLayer>());
    {
        TouchDispatcher touches;
        KeypadDispatcher keys;
        Accelerometer tilt;
        touches.addTargetedDelegate(&targeted, 0, false);
        touches.addStandardDelegate(layer, 0);
        keys.addDelegate(layer);
        tilt.addDelegate(layer);
    }
    KeypadDispatcher keys;
    keys.addDelegate(layer);
    keys.removeAllDelegates();
    EXPECT_EQ(keys.delegateCount(), 0u);
}
