/*
 * Checks when interval timers fire, by frame number, through a node whose timer callback logs the
 * director's frame count and the time it is handed. The fixture puts one such node in a running
 * scene, and a test may add more. Frames are counted from 0, so frames(n) in a new test runs
 * frames 0 to n − 1. A timer's first tick starts its clock without a call, and every expected list
 * of frames is shifted by that one frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {
struct Ticker : Node {
    std::vector<uint64_t> frames;
    std::vector<float> elapsed;
    std::function<void()> onTick;
    std::function<void()> onUpdate;
    void tick(float dt) {
        frames.push_back(Director::shared().getFrameCount());
        elapsed.push_back(dt);
        if (onTick) onTick();
    }
    void update(float) override {
        if (onUpdate) onUpdate();
    }
};

class IntervalTimers : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = create<Scene>();
        Director::shared().runWithScene(scene);
        ticker = create<Ticker>();
        scene->addChild(ticker);
    }
    Scene* scene = nullptr;
    Ticker* ticker = nullptr;
};
}  // namespace

TEST_F(IntervalTimers, TheFirstTickOnlyArmsThenTheTimerFiresOnceElapsedReachesTheInterval) {
    std::vector<uint64_t> everyFrame;
    for (uint64_t f = 1; f <= 30; ++f) everyFrame.push_back(f);
    struct Case {
        float interval;
        std::vector<uint64_t> firings;  // in frames 0 to 30, the timer scheduled before frame 0
    };
    // A frame lasts 1/60 s and frame 0 only arms, so 0.1 s is reached after 6 more frames and 0.25
    // s after 15. An interval of 0 fires in each frame from 1 on, just as 1/60 does.
    const Case cases[] = {
        {1.0f / 60.0f, everyFrame}, {0, everyFrame}, {0.1f, {6, 12, 18, 24, 30}},
        {0.25f, {15, 30}},          {0.5f, {30}},
    };
    std::vector<Ticker*> tickers;
    for (const Case& c : cases) {
        tickers.push_back(create<Ticker>());
        scene->addChild(tickers.back());
        tickers.back()->schedule(schedule_selector(Ticker::tick), c.interval);
    }
    frames(31);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(tickers[i]->frames, cases[i].firings) << cases[i].interval;
}

TEST_F(IntervalTimers, TheSelectorGetsTheTimeAccumulatedSinceItsLastCall) {
    ticker->schedule(schedule_selector(Ticker::tick), 0.1f);
    // Frames 0 to 12: armed in 0, fired in 6 and 12, hence two entries.
    frames(13);
    ASSERT_EQ(ticker->elapsed.size(), 2u);
    EXPECT_NEAR(ticker->elapsed[0], 0.1f, 1e-6);
    EXPECT_NEAR(ticker->elapsed[1], 0.1f, 1e-6);
}

TEST_F(IntervalTimers, ATimerScheduledInsideAnUpdateArmsInTheNextFrame) {
    ticker->scheduleUpdate();
    ticker->onUpdate = [&] {
        ticker->onUpdate = nullptr;
        ticker->schedule(schedule_selector(Ticker::tick), 1.0f / 60.0f);
    };
    frames(4);  // scheduled in frame 0, armed in frame 1
    EXPECT_EQ(ticker->frames, (std::vector<uint64_t>{2, 3}));
}

TEST_F(IntervalTimers, ATimerOfANodeThatIsNotRunningWaitsAndArmsWhenItEnters) {
    auto* waiting = create<Ticker>();
    // The node has no parent yet, so the guard holds it while the first frames run.
    RetainGuard keep(waiting);
    waiting->schedule(schedule_selector(Ticker::tick), 0);
    frames(3);
    scene->addChild(waiting);  // enters between frames 2 and 3
    frames(3);
    // Time spent outside the scene does not count: frame 3 arms the timer, frames 4 and 5 fire it.
    EXPECT_EQ(waiting->frames, (std::vector<uint64_t>{4, 5}));
}

TEST_F(IntervalTimers, UnschedulingFromInsideTheTimerStopsItAndReschedulingChangesTheInterval) {
    ticker->schedule(schedule_selector(Ticker::tick), 0);
    ticker->onTick = [&] {
        if (ticker->frames.size() == 2) ticker->unschedule(schedule_selector(Ticker::tick));
    };
    frames(6);
    EXPECT_EQ(ticker->frames, (std::vector<uint64_t>{1, 2}));
    EXPECT_FALSE(ticker->isScheduled(schedule_selector(Ticker::tick)));

    ticker->frames.clear();
    ticker->onTick = nullptr;
    ticker->schedule(schedule_selector(Ticker::tick), 0);
    // Scheduling the same selector again replaces the interval and adds no second timer. These 13
    // frames are 6 to 18: frame 6 arms and 12 and 18 fire, while a leftover interval of 0 would
    // also log 7, 8 and so on.
    ticker->schedule(schedule_selector(Ticker::tick), 0.1f);
    frames(13);
    EXPECT_EQ(ticker->frames, (std::vector<uint64_t>{12, 18}));
}
