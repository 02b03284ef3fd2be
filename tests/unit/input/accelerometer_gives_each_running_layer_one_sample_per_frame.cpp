/*
 * Checks which layers receive accelerometer samples and how many. TiltLayer asks for samples in
 * init and stores what arrives; TiltScene supplies one such layer. The tests set a reading on the
 * director, advance a known number of frames and count, with layers that run, never run, are
 * switched off, are removed or change places in a transition.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {
struct TiltLayer : Layer {
    std::vector<Acceleration> samples;
    bool init() override {
        if (!Layer::init()) return false;
        setAccelerometerEnabled(true);
        return true;
    }
    void didAccelerate(const Acceleration& a) override { samples.push_back(a); }
};

struct TiltScene : Scene {
    TiltLayer* layer = nullptr;
    bool init() override {
        if (!Scene::init()) return false;
        layer = create<TiltLayer>();
        addChild(layer);
        return true;
    }
};

class AccelerometerSamples : public milkatos::test::EngineTest {};
}  // namespace

TEST_F(AccelerometerSamples,
       EachRunningLayerGetsTheCurrentReadingOncePerFrameStampedWithTheGameTime) {
    auto* scene = create<TiltScene>();
    auto* second = create<TiltLayer>();
    scene->addChild(second);
    auto* notRunning = create<TiltLayer>();
    // This layer is never added to a scene, so the guard is what keeps it alive until the last
    // check.
    RetainGuard keep(notRunning);
    Director::shared().runWithScene(scene);
    Director::shared().setAccelerometerReading(0, -1, 0);
    // A reading stays in force until it is replaced: one call serves both of these frames, and the
    // third sample carries the new values.
    frames(2);
    Director::shared().setAccelerometerReading(0.5, 0.25, -0.75);
    frames(1);
    for (TiltLayer* layer : {scene->layer, second}) {
        ASSERT_EQ(layer->samples.size(), 3u);
        EXPECT_EQ(layer->samples[0].y, -1);
        EXPECT_EQ(layer->samples[2].x, 0.5);
        EXPECT_EQ(layer->samples[2].z, -0.75);
        // The stamp is the game time before the frame's own step, so the second sample reads 1/60
        // s and the third 2/60 s.
        EXPECT_DOUBLE_EQ(layer->samples[1].timestamp, 1.0 / 60.0);
        EXPECT_DOUBLE_EQ(layer->samples[2].timestamp, 2.0 / 60.0);
    }
    EXPECT_TRUE(notRunning->samples.empty());
}

TEST_F(AccelerometerSamples, DisabledOrRemovedLayersGetNoMoreSamples) {
    auto* scene = create<TiltScene>();
    auto* removed = create<TiltLayer>();
    scene->addChild(removed);
    Director::shared().runWithScene(scene);
    Director::shared().setAccelerometerReading(0, 0, -1);
    frames(1);
    scene->layer->setAccelerometerEnabled(false);
    RetainGuard keep(removed);
    // Removal has to end the samples just as disabling does; each layer keeps the one sample from
    // the first frame through three more.
    removed->removeFromParent();
    frames(3);
    EXPECT_EQ(scene->layer->samples.size(), 1u);
    EXPECT_EQ(removed->samples.size(), 1u);
}

TEST_F(AccelerometerSamples, ALeavingSceneDoesNotSwitchOffTheArrivingOne) {
    auto* outgoing = create<TiltScene>();
    Director::shared().runWithScene(outgoing);
    Director::shared().setAccelerometerReading(0, 0, -1);
    // Taken now and retained below, because the transition lets go of the outgoing scene before
    // the counts are read.
    TiltLayer* leaving = outgoing->layer;
    RetainGuard keep(leaving);
    auto* incoming = create<TiltScene>();
    Director::shared().replaceScene(TransitionFade::create(0.5f, incoming, Color3B{255, 255, 255}));
    frames(31);
    // The incoming layer registered in the request frame, but samples come before the scene
    // change in each frame; the outgoing one heard every frame up to its onExit.
    EXPECT_EQ(incoming->layer->samples.size(), 30u);
    EXPECT_EQ(leaving->samples.size(), 31u);
    // The scene change is over: the incoming layer gains one sample per frame, 30 + 5 = 35, while
    // the other stays at 31. The leaving layer's exit ends its own registration only.
    frames(5);
    EXPECT_EQ(incoming->layer->samples.size(), 35u);
    EXPECT_EQ(leaving->samples.size(), 31u);
}
