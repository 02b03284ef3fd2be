/*
 * Checks the two-finger pinch that Ctrl makes out of a mouse drag, by comparing the complete list
 * of touch events the fingers send. Finger 0 follows the pointer and finger 1 is its mirror image
 * about the point where the drag began.
 */
#include <gtest/gtest.h>

#include <vector>

#include "unit/desktop/window_finger_events.h"

using Phase = engine::TouchDispatcher::Phase;

using WindowFingersTest = WindowFingerEvents;
using Event = FingerEvent;

TEST_F(WindowFingersTest, CtrlDragFingersStartTogetherAndOnlySpread) {
    fingers.press({100, 100}, false, true);
    // Moving 10 to the left of the start at 100 puts the mirrored finger 10 to the right, at 110.
    fingers.move({90, 100});
    EXPECT_EQ(events, (std::vector<Event>{{Phase::Began, 0, {100, 100}},
                                          {Phase::Began, 1, {100, 100}},
                                          {Phase::Moved, 0, {90, 100}},
                                          {Phase::Moved, 1, {110, 100}}}));
}

TEST_F(WindowFingersTest, CtrlDuringADragPutsASecondFingerDownMirroredAboutTheDragStart) {
    fingers.press({100, 100}, false, false);
    fingers.move({40, 100});
    // The pointer is at 40, so finger 1 lands at 2 * 100 - 40 = 160. Later pointer positions 70
    // and 95 mirror to 130 and 105, which closes the pinch.
    fingers.ctrlPressed();
    fingers.move({70, 100});
    fingers.release({95, 100});
    EXPECT_EQ(events, (std::vector<Event>{{Phase::Began, 0, {100, 100}},
                                          {Phase::Moved, 0, {40, 100}},
                                          {Phase::Began, 1, {160, 100}},
                                          {Phase::Moved, 0, {70, 100}},
                                          {Phase::Moved, 1, {130, 100}},
                                          {Phase::Ended, 0, {95, 100}},
                                          {Phase::Ended, 1, {105, 100}}}));
}

TEST_F(WindowFingersTest, CtrlWithoutAPlainDragAddsNoFinger) {
    fingers.ctrlPressed();
    EXPECT_TRUE(events.empty());

    fingers.press({100, 100}, false, true);
    // The press with Ctrl already put both fingers down, so the count stays at two.
    fingers.ctrlPressed();
    EXPECT_EQ(events.size(), 2u);
    fingers.release({100, 100});

    // Finger 1 is already an extra finger held with Shift.
    events.clear();
    fingers.press({10, 10}, true, false);
    fingers.press({100, 100}, false, false);
    fingers.ctrlPressed();
    EXPECT_EQ(events,
              (std::vector<Event>{{Phase::Began, 1, {10, 10}}, {Phase::Began, 0, {100, 100}}}));
}
