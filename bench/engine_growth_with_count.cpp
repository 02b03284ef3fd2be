// Costs that should grow with the number of nodes or handlers and not with its square, at 1,000
// and 10,000: one touch through that many handlers, emptying a parent of that many children,
// and tearing down a tree of that many nodes that each run an action and a timer. Time per
// node or handler (the counter per_item) should stay about the same from one size to the next.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/actions/delay_time.h"
#include "engine/base/ref.h"
#include "engine/input/touch_delegate.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace {

using Phase = engine::TouchDispatcher::Phase;

// Declines the touch, so no handler claims it and the Began call has to offer it to the whole
// list.
struct Bystander : engine::TargetedTouchDelegate {
    bool onTouchBegan(engine::Touch*) override { return false; }
};

// The empty tick gives schedule_selector a member function to point at; the timer's bookkeeping is
// what costs time here, not its work.
struct Ticking : engine::Node {
    void tick(float) {}
};

// Call this after the timing loop, when state.iterations() holds the final count. kIsRate divides
// the items by the elapsed seconds and kInvert turns that over into seconds per item: 1,000
// iterations of 1,000 items in 0.5 s give 2,000,000 items a second, shown as 500 ns.
void perItem(benchmark::State& state, int64_t itemsPerIteration) {
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(state.iterations() * itemsPerIteration),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void OneTouchThroughHandlers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::TouchDispatcher dispatcher;
    std::vector<std::unique_ptr<Bystander>> handlers;
    for (int i = 0; i < count; ++i) {
        handlers.push_back(std::make_unique<Bystander>());
        // Priorities run from 0 to 6 and start again, so handler 7 has priority 0 after handler 6
        // had 6: handlers do not arrive already in priority order.
        dispatcher.addTargetedDelegate(handlers.back().get(), i % 7, false);
    }
    for (auto _ : state) {
        // Began and Ended carry the same touch id, so each iteration finishes its touch before the
        // next one begins it again.
        dispatcher.handleTouch(Phase::Began, 1, {10, 10}, 480);
        dispatcher.handleTouch(Phase::Ended, 1, {10, 10}, 480);
    }
    perItem(state, count);
    // The vector was declared after the dispatcher and so is destroyed first; the raw pointers are
    // taken out while the handlers still live.
    dispatcher.removeAllDelegates();
}

void EmptyingAParent(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Director& director = engine::Director::shared();
    director.reset();
    engine::Scene* scene = engine::create<engine::Scene>();
    director.runWithScene(scene);
    director.stepFrame();
    engine::RefPtr<engine::Node> parent = engine::create<engine::Node>();
    scene->addChild(parent.get());
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) parent->addChild(engine::create<engine::Node>());
        // Draining while the clock is stopped keeps the pool's work on the new children out of the
        // timed part, which is removeAllChildren alone.
        engine::AutoreleasePool::shared().drain();
        state.ResumeTiming();
        parent->removeAllChildren();
    }
    perItem(state, count);
    director.reset();
    engine::AutoreleasePool::shared().drain();
}

void TearingDownATreeWithActionsAndTimers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Director& director = engine::Director::shared();
    director.reset();
    engine::Scene* scene = engine::create<engine::Scene>();
    director.runWithScene(scene);
    director.stepFrame();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Node* root = engine::create<engine::Node>();
        // The root is held here by a bare pointer, so it is attached to the scene before the pool
        // is drained below.
        scene->addChild(root);
        for (int i = 0; i < count; ++i) {
            auto* node = engine::create<Ticking>();
            root->addChild(node);
            // No frame is stepped inside the loop, so this action, the timer and the update never
            // advance: all three are still registered for every node when the tree is torn down.
            node->runAction(engine::DelayTime::create(100));
            node->schedule(schedule_selector(Ticking::tick), 1);
            node->scheduleUpdate();
        }
        engine::AutoreleasePool::shared().drain();
        state.ResumeTiming();
        root->removeFromParent();
    }
    perItem(state, count);
    director.reset();
    engine::AutoreleasePool::shared().drain();
}

}  // namespace

BENCHMARK(OneTouchThroughHandlers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EmptyingAParent)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TearingDownATreeWithActionsAndTimers)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
