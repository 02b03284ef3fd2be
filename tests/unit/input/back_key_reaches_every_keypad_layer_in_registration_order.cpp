/*
 * Verifies how one press of the back key travels through the layers that listen to the keypad.
 * Layers join the running scene through add() and write their name into a shared log when called,
 * so the log is the order of delivery. Presses are queued in the Director and delivered by the
 * next frame. The onBack hook lets a layer change the set of listeners in the middle of a
 * delivery.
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

namespace {
struct BackLayer : Layer {
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::function<void()> onBack;
    using Layer::init;
    bool init(std::vector<std::string>* l, std::string n) {
        if (!Layer::init()) return false;
        log = l;
        name = std::move(n);
        setKeypadEnabled(true);
        return true;
    }
    void keyBackClicked() override {
        log->push_back(name);
        // The hook runs after the name is logged, so the log shows the call whatever the hook does
        // to the layers.
        if (onBack) onBack();
    }
};

class BackKey : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = create<Scene>();
        Director::shared().runWithScene(scene);
    }
    BackLayer* add(const std::string& name) {
        auto* layer = create<BackLayer>(&log, name);
        scene->addChild(layer);
        return layer;
    }
    void press() {
        Director::shared().queueBackKey();
        frames(1);
    }
    Scene* scene = nullptr;
    std::vector<std::string> log;
};
}  // namespace

TEST_F(BackKey, EveryRegisteredLayerHearsOnePressInRegistrationOrder) {
    add("first");
    // add() puts "second" on the running scene before its child is attached, so the child
    // registers after it and before "third".
    add("second")->addChild(create<BackLayer>(&log, "child"));
    add("third");
    press();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "child", "third"}));
}

TEST_F(BackKey, ALayerRemovedByAnEarlierOneIsNotCalledAndNothingDangles) {
    BackLayer* first = add("first");
    BackLayer* second = add("second");
    first->onBack = [&] {
        if (second) second->removeFromParent();  // its only owner: it is freed here
        // The lambda holds this variable by reference; clearing it keeps the second press from
        // touching the freed layer.
        second = nullptr;
    };
    press();
    press();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first"}));
}

TEST_F(BackKey, ALayerAddedDuringAPressHearsTheNextOne) {
    BackLayer* first = add("first");
    first->onBack = [&] {
        first->onBack = nullptr;
        add("late");
    };
    press();
    press();
    // The first press logs only "first"; "late" answers from the second press on, after "first"
    // because it registered later.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(BackKey, DisablingTheKeypadOrLeavingTheSceneStopsDelivery) {
    BackLayer* first = add("first");
    BackLayer* second = add("second");
    // The layer stays in the scene but no longer listens, so the first press reaches only "second"
    // and the next one reaches nobody.
    first->setKeypadEnabled(false);
    press();
    second->removeFromParent();
    press();
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
}

TEST_F(BackKey, TwoPressesInOneFrameAreTwoDispatches) {
    add("only");
    // Presses are counted, not merged into a flag: the single frame below must deliver both.
    Director::shared().queueBackKey();
    Director::shared().queueBackKey();
    frames(1);
    EXPECT_EQ(log.size(), 2u);
}
