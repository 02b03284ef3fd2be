// A Java part that calls the touch natives on its UI thread while its GL thread plays frames:
// everything handed over arrives at a later frame, once, in order, and ThreadSanitizer sees no
// race.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {
// A float holds each whole number up to 1999 exactly, so a tap's number survives the trip through
// its x coordinate.
constexpr int kTaps = 2000;
constexpr int kTapsPerBackKey = 10;

// What the frames hear. A tap's number rides in its x, a reading's in all three axes.
struct Listener : Layer {
    // These fields have no lock. They rely on the callbacks running inside stepFrame on the test's
    // thread; if queueTouch called the listener directly, the ui thread would write here too.
    std::vector<int> began, ended;
    int backKeys = 0;
    std::vector<Acceleration> samples;

    bool init() override {
        if (!Layer::init()) return false;
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        setKeypadEnabled(true);
        setAccelerometerEnabled(true);
        return true;
    }
    // Returning true claims the touch, so that its end is delivered to onTouchEnded as well.
    bool onTouchBegan(Touch* t) override {
        began.push_back(static_cast<int>(t->getLocationInView().x));
        return true;
    }
    void onTouchEnded(Touch* t) override {
        ended.push_back(static_cast<int>(t->getLocationInView().x));
    }
    void keyBackClicked() override { ++backKeys; }
    void didAccelerate(const Acceleration& a) override { samples.push_back(a); }
};

std::vector<int> upTo(int n) {
    std::vector<int> numbers(n);
    for (int i = 0; i < n; ++i) numbers[i] = i;
    return numbers;
}
}  // namespace

TEST(InputFromAnotherThread, ArrivesAtTheNextFramesOnceAndInOrder) {
    NullRenderer renderer;
    Renderer::setCurrent(&renderer);
    Director& director = Director::shared();
    director.reset();
    Scene* scene = create<Scene>();
    Listener* listener = create<Listener>();
    scene->addChild(listener);
    director.runWithScene(scene);

    std::atomic<bool> playing{false}, handedOver{false};
    // Waits until one stepFrame has returned, so nothing is queued before the frame loop is under
    // way.
    std::thread ui([&] {
        while (!playing) std::this_thread::yield();
        for (int i = 0; i < kTaps; ++i) {
            const Point at{static_cast<float>(i), 240};
            director.queueTouch(Phase::Began, 0, at);
            director.queueTouch(Phase::Ended, 0, at);
            // Taps 0, 10, 20 up to 1990 also send a back key: 2000 / 10 = 200 in all.
            if (i % kTapsPerBackKey == 0) director.queueBackKey();
            director.setAccelerometerReading(i, i, i);
            std::this_thread::yield();
        }
        handedOver = true;
    });
    while (!handedOver) {
        director.stepFrame();
        playing = true;
    }
    ui.join();
    // The last inputs may be queued after the loop's final frame has already taken its share, so
    // one more frame after the join collects them.
    director.stepFrame();

    EXPECT_EQ(listener->began, upTo(kTaps));
    EXPECT_EQ(listener->ended, upTo(kTaps));
    EXPECT_EQ(listener->backKeys, kTaps / kTapsPerBackKey);
    // Readings are held to less than touches: some may be skipped or repeated, but the newest,
    // 1999, must arrive.
    ASSERT_FALSE(listener->samples.empty());
    EXPECT_EQ(listener->samples.back().x, kTaps - 1);
    double last = -1;
    for (const Acceleration& a : listener->samples) {
        // Unequal axes would mean a sample mixed from two readings, and a falling x would mean an
        // older reading came after a newer one.
        EXPECT_TRUE(a.x == a.y && a.y == a.z) << a.x << " " << a.y << " " << a.z;
        EXPECT_GE(a.x, last);
        last = a.x;
    }
    // The renderer is a local of this test, so the director is reset while it still exists and the
    // global pointer is cleared before it goes out of scope.
    director.reset();
    Renderer::setCurrent(nullptr);
}

TEST(InputFromAnotherThread, TheFirstCallsFromTwoThreadsMakeOneDirector) {
    Director* seen[2] = {};
    // Each thread writes its own slot and the join comes before the comparison, so shared() is the
    // only thing the two threads contend for.
    std::thread ui([&] { seen[0] = &Director::shared(); });
    seen[1] = &Director::shared();
    ui.join();
    EXPECT_EQ(seen[0], seen[1]);
}
