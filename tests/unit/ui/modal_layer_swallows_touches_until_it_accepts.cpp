/*
 * Checks a layer that lies over a scene, swallows touches, and closes on the first touch after a
 * waiting time. Two layers underneath count the touches that get past it, one taking them singly
 * at menu priority and one in sets, so both ways of listening are covered. Closing tells the
 * delegate first and removes the layer afterwards, and from then on touches reach what lies below.
 * Time passes only as frames are run, so the frame counts decide whether the wait is over.
 */
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "game/ui/modal_layer.h"
#include "support/engine_fixture.h"

using engine::create;
using engine::RefPtr;

namespace {
struct ClosedRecorder : ModalLayerDelegate {
    void modalLayerClosed(ModalLayer* layer) override {
        closed.push_back(layer);
        // Read during the call, because afterwards the layer has been removed; true means the
        // delegate is told while the layer still has its parent.
        stillInTree = layer->getParent() != nullptr;
    }
    std::vector<ModalLayer*> closed;
    bool stillInTree = false;
};

// Stands for the menus and stage objects under a dialog.
struct Underneath : engine::Layer {
    bool init() override {
        if (!Layer::init()) return false;
        setTouchMode(engine::TouchMode::OneByOne);
        // Listens at the same priority as menus, so a touch counted here would have reached a menu
        // as well.
        setTouchPriority(engine::kMenuHandlerPriority);
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

// Takes touches in sets and not one by one, which shows that a swallowed touch is kept from this
// kind of listener too.
struct StandardUnderneath : engine::Layer {
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    void onTouchesBegan(const engine::TouchSet&) override { ++touches; }
    int touches = 0;
};
}  // namespace

class ModalLayerTouches : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = create<engine::Scene>();
        engine::Director::shared().runWithScene(scene);
        below = create<Underneath>();
        standardBelow = create<StandardUnderneath>();
        scene->addChild(below);
        scene->addChild(standardBelow);
        layer = create<ModalLayer>();
        layer->setDelegate(&recorder);
        scene->addChild(layer);
    }
    engine::Scene* scene = nullptr;
    RefPtr<Underneath> below;
    RefPtr<StandardUnderneath> standardBelow;
    // Held by reference, so the tests can still question the layer after it has removed itself.
    RefPtr<ModalLayer> layer;
    ClosedRecorder recorder;
};

TEST_F(ModalLayerTouches, ClaimsTouchesAheadOfMenusOneByOne) {
    EXPECT_EQ(ModalLayer::kTouchPriority, -132);
    EXPECT_EQ(layer->getTouchPriority(), -132);
    EXPECT_EQ(layer->getTouchMode(), engine::TouchMode::OneByOne);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_EQ(layer->getIgnoreLeaveTime(), 3.0f);
    EXPECT_EQ(layer->getDelegate(), &recorder);
}

TEST_F(ModalLayerTouches, WaitingForThreeSecondsATouchIsSwallowedAndTheLayerStays) {
    // The two waits make 160 frames, short of the three seconds that 190 frames exceed in the next
    // test, so both taps come too early.
    frames(60);
    tap(160, 240);
    frames(100);
    tap(20, 20);
    EXPECT_EQ(layer->getParent(), scene);
    EXPECT_FALSE(layer->checkAccept());
    EXPECT_TRUE(recorder.closed.empty());
    EXPECT_EQ(below->touches, 0);
    EXPECT_EQ(standardBelow->touches, 0);
}

TEST_F(ModalLayerTouches, AfterThreeSecondsTheFirstTouchClosesItAndTellsTheDelegateOnce) {
    frames(190);
    EXPECT_TRUE(layer->checkAccept());
    tap(160, 240);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(recorder.closed, std::vector<ModalLayer*>{layer.get()});
    EXPECT_TRUE(recorder.stillInTree);
    EXPECT_EQ(below->touches, 0);
    EXPECT_EQ(standardBelow->touches, 0);

    // The same spot once more: with the layer gone the touch lands below, and the delegate is not
    // told again.
    tap(160, 240);
    EXPECT_EQ(recorder.closed.size(), 1u);
    EXPECT_EQ(below->touches, 1);
}

TEST_F(ModalLayerTouches, TwoFingersInTheSameFrameCloseItOnce) {
    frames(190);
    // Both fingers are down before the frame runs. The first closes the layer, so the second finds
    // it gone and goes to the layer below, which counts 1.
    touch(engine::TouchDispatcher::Phase::Began, 0, 100, 100);
    touch(engine::TouchDispatcher::Phase::Began, 1, 200, 200);
    frames(1);
    EXPECT_EQ(recorder.closed.size(), 1u);
    EXPECT_EQ(below->touches, 1);
}

TEST_F(ModalLayerTouches, WithNoIgnoreLeaveTimeTheFirstTouchCloses) {
    layer->setIgnoreLeaveTime(0);
    tap(160, 240);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(recorder.closed.size(), 1u);
}

TEST_F(ModalLayerTouches, ANegativeElapsedTimeAcceptsNothingWhateverTheIgnoreLeaveTime) {
    struct Held : ModalLayer {
        bool init() override {
            // Set before the base init, which leaves it alone. A negative time does not advance
            // either: after 300 frames it is still -1, so even a waiting time of zero is never
            // reached.
            elapsed_ = -1;
            return ModalLayer::init();
        }
    };
    RefPtr<Held> held = create<Held>();
    held->setIgnoreLeaveTime(0);
    scene->addChild(held);
    frames(300);
    EXPECT_EQ(held->getElapsed(), -1.0f);
    EXPECT_FALSE(held->checkAccept());
    tap(160, 240);
    EXPECT_EQ(held->getParent(), scene);
}

TEST_F(ModalLayerTouches, ClosingWithoutADelegateJustRemovesTheLayer) {
    layer->setDelegate(nullptr);
    // Called directly, this closes at once, although the three seconds have not passed.
    layer->removeModalLayer();
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_FALSE(layer->isRunning());
}
