/*
 * Throws from an update, an action and a notification observer, and checks that neither the frame
 * nor the posting call lets the exception out. One layer serves as the target for all three.
 * Counters raised before each throw show how often the engine came back to a callback that had
 * failed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/actions/call_func.h"
#include "engine/data/notification_center.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

namespace {

struct Thrower : engine::Layer {
    int updates = 0;
    void update(float) override {
        ++updates;
        throw std::runtime_error("update");
    }
    // Throws an int, so a handler that catches std::exception alone would not be enough.
    void heard(engine::Ref*) { throw 42; }
};

class ThrowingCallbacks : public milkatos::test::EngineTest {};

// Every kind of callback the engine makes may throw; the frame goes on and so does the next one.
TEST_F(ThrowingCallbacks, UpdatesActionsAndObserversDoNotUnwindTheFrame) {
    engine::Scene* scene = engine::create<engine::Scene>();
    engine::Director::shared().runWithScene(scene);
    Thrower* layer = engine::create<Thrower>();
    scene->addChild(layer);
    layer->scheduleUpdate();
    int calls = 0;
    layer->runAction(engine::CallFunc::create([&] {
        ++calls;
        throw std::logic_error("action");
    }));
    engine::NotificationCenter::shared().addObserver(layer, callfuncO_selector(Thrower::heard),
                                                     "boom", nullptr);

    // The second frame shows that a throwing update stays scheduled, giving two updates, while the
    // throwing action ran once and is not repeated.
    EXPECT_NO_THROW(frames(2));
    EXPECT_NO_THROW(engine::NotificationCenter::shared().postNotification("boom"));
    EXPECT_EQ(layer->updates, 2);
    EXPECT_EQ(calls, 1);
    // The notification center is shared and outlives the test, so the layer has to be taken out of
    // it.
    engine::NotificationCenter::shared().removeAllObservers(layer);
}

}  // namespace
