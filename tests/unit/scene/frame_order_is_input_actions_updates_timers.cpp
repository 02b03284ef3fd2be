/*
 * Logs the update and timer calls of two layers over two frames to pin down their order. Both
 * recorders write to one shared log, which must be set before a frame runs because update and tick
 * use the pointer unchecked.
 */
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {
struct Recorder : Layer {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void update(float) override { log->push_back(name + ".update"); }
    void tick(float) { log->push_back(name + ".timer"); }
};
}  // namespace

class FrameOrder : public milkatos::test::EngineTest {};

TEST_F(FrameOrder, UpdatesRunInSchedulingOrderAndTimersAfterThem) {
    std::vector<std::string> log;
    Scene* scene = create<Scene>();
    Director::shared().runWithScene(scene);
    Recorder* a = create<Recorder>();
    Recorder* b = create<Recorder>();
    a->log = b->log = &log;
    a->name = 'a';
    b->name = 'b';
    scene->addChild(b);
    scene->addChild(a);
    // b is scheduled ahead of a, so b.update leads in both frames; tick, with interval 0, first
    // logs in the second.
    b->scheduleUpdate();
    a->scheduleUpdate();
    a->schedule(schedule_selector(Recorder::tick), 0);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b.update", "a.update"}));  // the timer only arms
    log.clear();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b.update", "a.update", "a.timer"}));
}
