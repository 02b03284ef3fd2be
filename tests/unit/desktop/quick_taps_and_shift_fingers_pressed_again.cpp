/*
 * Checks the fingers that keys put down beside the mouse: quick taps, which stay down until
 * frameDone, and Shift fingers, which stay until lifted or pressed again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "unit/desktop/window_finger_events.h"

using Phase = engine::TouchDispatcher::Phase;

using KeyFingers = WindowFingerEvents;
using Event = FingerEvent;

TEST_F(KeyFingers, AQuickTapLiftsOnlyOnceAFrameHasRun) {
    fingers.press({10, 10}, true, false);
    fingers.quickTap({50, 60});
    // The Shift finger holds id 1, so the tap gets the next free one.
    EXPECT_EQ(events.back(), (Event{Phase::Began, 2, {50, 60}}));
    const size_t before = events.size();
    fingers.frameDone();
    ASSERT_EQ(events.size(), before + 1);
    EXPECT_EQ(events.back(), (Event{Phase::Ended, 2, {50, 60}}));
    fingers.frameDone();
    EXPECT_EQ(events.size(), before + 1) << "a finger lifts once";
}

TEST_F(KeyFingers, AFingerThatTakesAnEndedQuickTapsPlaceIsNotLiftedByTheFrame) {
    fingers.quickTap({50, 60});
    fingers.cancelAll();
    // This finger takes the place the cancelled tap had, so a lift still pending for that tap
    // would end the wrong finger.
    fingers.press({70, 80}, true, false);
    const size_t before = events.size();
    fingers.frameDone();
    EXPECT_EQ(events.size(), before);
}

TEST_F(KeyFingers, SpacePressesEveryShiftFingerAgainEachAsItsOwnEvent) {
    fingers.press({10, 10}, true, false);
    fingers.press({20, 20}, true, false);
    fingers.press({30, 30}, false, false);
    fingers.quickTap({40, 40});
    events.clear();
    // Neither the mouse finger 0 nor the quick tap is pressed again, and each Shift finger ends
    // before it begins anew.
    fingers.repressHeld();
    EXPECT_EQ(events, (std::vector<Event>{{Phase::Ended, 1, {10, 10}},
                                          {Phase::Began, 1, {10, 10}},
                                          {Phase::Ended, 2, {20, 20}},
                                          {Phase::Began, 2, {20, 20}}}));
}
