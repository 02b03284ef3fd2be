/*
 * Adds and removes touch handlers from inside a handler's callback and checks what the running
 * dispatch makes of it. A removal counts at once, even for handlers still waiting their turn. An
 * addition is visible to hasTargetedDelegate straight away but hears nothing until the next event.
 * The handlers of a test write to one log, which shows who was served and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/touch_dispatcher.h"
#include "unit/input/recording_delegates.h"

using engine::TouchDispatcher;
using Phase = engine::TouchDispatcher::Phase;
using milkatos::test::RecordingStandard;
using milkatos::test::RecordingTargeted;
using Log = std::vector<std::string>;

namespace {
void finger(TouchDispatcher& d, Phase phase, int id) {
    d.handleTouch(phase, id, {5, 5}, 480);
}

// Drops its owner's last reference from inside its own callback, as a node that removes itself.
struct SelfRemoving : engine::Ref, engine::TargetedTouchDelegate {
    TouchDispatcher* dispatcher = nullptr;
    // Points at the test's own pointer, so the callback can clear it and the test can see that it
    // ran.
    SelfRemoving** owner = nullptr;
    Log* log = nullptr;
    bool onTouchBegan(engine::Touch*) override {
        dispatcher->removeDelegate(this);
        *owner = nullptr;
        release();
        // This reads a member after release(), so another reference has to keep the object alive
        // until the callback returns.
        log->push_back("self.began");
        return true;
    }
};
}  // namespace

TEST(DispatchChanges, AHandlerRemovingAndFreeingItselfInBeganLeavesTheRestServed) {
    Log log;
    TouchDispatcher d;
    RecordingTargeted below(&log, "below");
    auto* self = new SelfRemoving();
    self->dispatcher = &d;
    self->owner = &self;
    self->log = &log;
    d.addTargetedDelegate(&below, 0, true);
    // Registered last at equal priority, so it is served before "below"; its claim does not
    // swallow, so "below" still gets the touch.
    d.addTargetedDelegate(self, 0, false);
    finger(d, Phase::Began, 0);
    finger(d, Phase::Ended, 0);
    EXPECT_EQ(self, nullptr);
    EXPECT_EQ(log, (Log{"self.began", "below.began:0", "below.ended:0"}));
}

TEST(DispatchChanges, AHandlerRemovedByAnEarlierOneIsNotCalledAgain) {
    Log log;
    TouchDispatcher d;
    // Both decline the touch, so a swallowing claim cannot be the reason why the others stay
    // silent.
    RecordingTargeted first(&log, "first", false), second(&log, "second", false);
    RecordingStandard multi(&log, "multi");
    first.onBegan = [&](engine::Touch*) {
        d.removeDelegate(&second);
        d.removeDelegate(&multi);
    };
    // "second" is registered before "first" and would be served after it, so it is still waiting
    // when it is removed.
    d.addTargetedDelegate(&second, 0, true);
    d.addTargetedDelegate(&first, 0, true);
    d.addStandardDelegate(&multi, 0);
    finger(d, Phase::Began, 0);
    EXPECT_EQ(log, (Log{"first.began:0"}));
    EXPECT_FALSE(d.hasTargetedDelegate(&second));
}

TEST(DispatchChanges, AHandlerAddedDuringADispatchFirstHearsTheNextEvent) {
    Log log;
    TouchDispatcher d;
    RecordingTargeted opener(&log, "opener", false), opened(&log, "opened", false);
    RecordingStandard multi(&log, "multi");
    opener.onBegan = [&](engine::Touch* t) {
        // Touch 1 must not register the same handlers again.
        if (t->getID() != 0) return;
        // Priority -200 sorts ahead of the opener's 0: touch 0 still misses "opened", while touch
        // 1 reaches it before the opener.
        d.addTargetedDelegate(&opened, -200, true);
        d.addStandardDelegate(&multi, -200);
        EXPECT_TRUE(d.hasTargetedDelegate(&opened));
    };
    d.addTargetedDelegate(&opener, 0, true);
    finger(d, Phase::Began, 0);
    finger(d, Phase::Began, 1);
    EXPECT_EQ(log, (Log{"opener.began:0", "opened.began:1", "opener.began:1", "multi.began:1"}));
}

TEST(DispatchChanges, AnAddUndoneInTheSameDispatchNeverTakesEffect) {
    Log log;
    TouchDispatcher d;
    RecordingTargeted opener(&log, "opener", false), transient(&log, "transient");
    opener.onBegan = [&](engine::Touch*) {
        d.addTargetedDelegate(&transient, 0, true);
        d.removeDelegate(&transient);
    };
    d.addTargetedDelegate(&opener, 0, true);
    finger(d, Phase::Began, 0);
    // A second event would expose an addition that had merely been postponed.
    finger(d, Phase::Began, 1);
    EXPECT_FALSE(d.hasTargetedDelegate(&transient));
    EXPECT_EQ(log, (Log{"opener.began:0", "opener.began:1"}));
}
