/*
 * Pins down the order in which a touch visits its handlers and who hears its later phases.
 * Targeted handlers come before standard ones; among them a lower priority number goes first, and
 * at equal priority the latest registration does. The answer to Began decides whether a targeted
 * handler hears the rest of the touch, and a swallowing claim hides the touch from whoever comes
 * later. One Touch object stands for a finger until it is lifted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/touch_dispatcher.h"
#include "unit/input/recording_delegates.h"

using engine::TouchDispatcher;
using Phase = engine::TouchDispatcher::Phase;
using milkatos::test::RecordingStandard;
using milkatos::test::RecordingTargeted;
using Log = std::vector<std::string>;

namespace {
// Touches arrive with y counted from the top and this height turns it round: 400 becomes a
// location of 480-400 = 80.
constexpr float kHeight = 480;

void finger(TouchDispatcher& d, Phase phase, int id) {
    d.handleTouch(phase, id, {100, 100}, kHeight);
}
}  // namespace

TEST(TouchOrder, TargetedHandlersGoByAscendingPriority) {
    Log log;
    TouchDispatcher d;
    // Each is named after its priority and declines the touch, so it travels through all four.
    RecordingTargeted stage(&log, "0", false), menu(&log, "-128", false),
        modal(&log, "-132", false), dialogMenu(&log, "-133", false);
    d.addTargetedDelegate(&stage, 0, true);
    d.addTargetedDelegate(&menu, -128, true);
    // Registered ahead of the -132 handler on purpose: neither the registration order nor its
    // reverse gives the expected log.
    d.addTargetedDelegate(&dialogMenu, -133, true);
    d.addTargetedDelegate(&modal, -132, true);
    finger(d, Phase::Began, 0);
    EXPECT_EQ(log, (Log{"-133.began:0", "-132.began:0", "-128.began:0", "0.began:0"}));
}

TEST(TouchOrder, AtEqualPriorityTheHandlerRegisteredLastIsServedFirst) {
    Log log;
    TouchDispatcher d;
    RecordingTargeted parent(&log, "parent", false), child(&log, "child", false),
        later(&log, "later", false);
    RecordingStandard first(&log, "s1"), second(&log, "s2");
    // The swallow flag has no effect here, since these handlers claim nothing and the touch passes
    // on.
    d.addTargetedDelegate(&parent, 0, true);
    d.addTargetedDelegate(&child, 0, true);
    d.addTargetedDelegate(&later, 0, false);
    d.addStandardDelegate(&first, 0);
    d.addStandardDelegate(&second, 0);
    finger(d, Phase::Began, 0);
    EXPECT_EQ(
        log, (Log{"later.began:0", "child.began:0", "parent.began:0", "s2.began:0", "s1.began:0"}));
}

TEST(TouchOrder, ASwallowingClaimHidesEveryPhaseFromTheHandlersAfterIt) {
    Log log;
    TouchDispatcher d;
    RecordingTargeted menu(&log, "menu"), stage(&log, "stage");
    RecordingStandard multi(&log, "multi");
    // "stage" would claim and swallow too, but "menu" at -128 is asked first and it never gets the
    // chance.
    d.addTargetedDelegate(&stage, 0, true);
    d.addTargetedDelegate(&menu, -128, true);
    d.addStandardDelegate(&multi, 0);
    for (Phase p : {Phase::Began, Phase::Moved, Phase::Ended}) finger(d, p, 3);
    EXPECT_EQ(log, (Log{"menu.began:3", "menu.moved:3", "menu.ended:3"}));
}

TEST(TouchOrder, AClaimWithoutSwallowingLeavesTheTouchToLaterHandlers) {
    Log log;
    TouchDispatcher d;
    RecordingTargeted stage(&log, "stage"), gesture(&log, "gesture");
    RecordingStandard multi(&log, "multi");
    d.addTargetedDelegate(&stage, 0, true);
    // The newer "gesture" goes first and lets the touch through. "stage" then claims and swallows
    // it, so "multi" hears nothing.
    d.addTargetedDelegate(&gesture, 0, false);
    d.addStandardDelegate(&multi, 0);
    for (Phase p : {Phase::Began, Phase::Moved, Phase::Ended}) finger(d, p, 1);
    EXPECT_EQ(log, (Log{"gesture.began:1", "stage.began:1", "gesture.moved:1", "stage.moved:1",
                        "gesture.ended:1", "stage.ended:1"}));
}

TEST(TouchOrder, OnlyTheClaimersHearTheRestOfATouch) {
    Log log;
    TouchDispatcher d;
    RecordingTargeted claimer(&log, "claimer"), passer(&log, "passer", false);
    d.addTargetedDelegate(&claimer, 0, false);
    d.addTargetedDelegate(&passer, -1, false);
    // "passer" is asked first because of its -1, declines, and hears no more. The Moved after
    // Cancelled belongs to no live touch and reaches nobody.
    for (Phase p : {Phase::Began, Phase::Moved, Phase::Cancelled, Phase::Moved}) finger(d, p, 2);
    EXPECT_EQ(log,
              (Log{"passer.began:2", "claimer.began:2", "claimer.moved:2", "claimer.cancelled:2"}));
}

TEST(TouchOrder, StandardHandlersGetTheTouchesNoSwallowerClaimed) {
    Log log;
    TouchDispatcher d;
    RecordingTargeted button(&log, "button");
    RecordingStandard multi(&log, "multi");
    // Sets the answer just before it is returned: touch 0 is claimed and swallowed, while touch 1
    // is declined and falls through to "multi".
    button.onBegan = [&](engine::Touch* t) { button.claims = t->getID() == 0; };
    d.addTargetedDelegate(&button, -128, true);
    d.addStandardDelegate(&multi, 0);
    finger(d, Phase::Began, 0);
    finger(d, Phase::Began, 1);
    finger(d, Phase::Moved, 0);
    finger(d, Phase::Moved, 1);
    finger(d, Phase::Ended, 1);
    EXPECT_EQ(log, (Log{"button.began:0", "button.began:1", "multi.began:1", "button.moved:0",
                        "multi.moved:1", "multi.ended:1"}));
}

TEST(TouchOrder, TheSameTouchObjectFollowsAFingerFromDownToUp) {
    Log log;
    TouchDispatcher d;
    std::vector<const engine::Touch*> seen;
    // Records addresses, so the test can tell whether it is handed the same object each time.
    struct Keeper : engine::TargetedTouchDelegate {
        std::vector<const engine::Touch*>* seen;
        bool onTouchBegan(engine::Touch* t) override { return seen->push_back(t), true; }
        void onTouchMoved(engine::Touch* t) override { seen->push_back(t); }
        void onTouchEnded(engine::Touch* t) override { seen->push_back(t); }
    } keeper;
    keeper.seen = &seen;
    d.addTargetedDelegate(&keeper, 0, true);
    d.handleTouch(Phase::Began, 4, {10, 400}, kHeight);
    // The y of 380 becomes 480-380 = 100, while the previous and start locations both remain at
    // the Began point, (10, 80).
    d.handleTouch(Phase::Moved, 4, {30, 380}, kHeight);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[1]->getLocation(), (engine::Point{30, 100}));
    EXPECT_EQ(seen[1]->getPreviousLocation(), (engine::Point{10, 80}));
    EXPECT_EQ(seen[1]->getStartLocation(), (engine::Point{10, 80}));
    d.handleTouch(Phase::Ended, 4, {30, 380}, kHeight);
    // Compares addresses without dereferencing them, as the touch is no longer active after Ended.
    EXPECT_EQ(seen[2], seen[0]);
    EXPECT_EQ(d.activeTouchCount(), 0u);
}
