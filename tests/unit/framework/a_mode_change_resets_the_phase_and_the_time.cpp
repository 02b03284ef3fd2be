/*
 * Exercises the counters of Proc and StateHolder on bare objects, with no fixture. A change of
 * mode or state puts phase and time back to zero, while stepping the phase leaves mode and time
 * alone. StateHolder also remembers the state it came from.
 */
#include <gtest/gtest.h>

#include "game/framework/proc.h"
#include "game/util/state_holder.h"

TEST(ProcModes, StartAtModeZeroPhaseZero) {
    Proc proc;
    EXPECT_EQ(proc.mode, 0);
    EXPECT_EQ(proc.phase, 0);
    EXPECT_EQ(proc.time, 0.0f);
    EXPECT_FALSE(proc.hasRegisteredSe());
}

// Phase and time are made non-zero first: a setMode that returned early for an unchanged mode
// would leave phase 2 and time 2.5.
TEST(ProcModes, SettingTheCurrentModeStillResetsPhaseAndTime) {
    Proc proc;
    proc.setMode(1);
    proc.nextPhase();
    proc.nextPhase();
    proc.time = 2.5f;
    proc.setMode(1);
    EXPECT_EQ(proc.mode, 1);
    EXPECT_EQ(proc.phase, 0);
    EXPECT_EQ(proc.time, 0.0f);
}

TEST(ProcModes, NextModeCountsUpAndStartsAtPhaseZero) {
    Proc proc;
    proc.nextPhase();
    proc.time = 1;
    proc.nextMode();
    EXPECT_EQ(proc.mode, 1);
    EXPECT_EQ(proc.phase, 0);
    EXPECT_EQ(proc.time, 0.0f);
    proc.setMode(7);
    proc.nextMode();
    EXPECT_EQ(proc.mode, 8);
}

TEST(ProcModes, NextPhaseNeverWrapsAndLeavesModeAndTimeAlone) {
    Proc proc;
    proc.setMode(3);
    proc.time = 0.75f;
    for (int i = 0; i < 1000; ++i) proc.nextPhase();
    EXPECT_EQ(proc.phase, 1000);
    EXPECT_EQ(proc.mode, 3);
    EXPECT_EQ(proc.time, 0.75f);
}

TEST(StateHolderStates, StartZeroedInSixteenBytes) {
    StateHolder holder;
    EXPECT_EQ(holder.state, 0);
    EXPECT_EQ(holder.prevState, 0);
    EXPECT_EQ(holder.phase, 0);
    EXPECT_EQ(holder.time, 0.0f);
    // Pins the object's size, so a further member or a first virtual method will normally fail
    // here.
    EXPECT_EQ(sizeof(StateHolder), 16u);
}

TEST(StateHolderStates, EveryChangeRemembersTheOldStateAndZeroesPhaseAndTime) {
    StateHolder holder;
    holder.setState(1);
    holder.nextPhase();
    holder.nextPhase();
    holder.time = 4;
    holder.setState(101);
    EXPECT_EQ(holder.prevState, 1);
    EXPECT_EQ(holder.state, 101);
    EXPECT_EQ(holder.phase, 0);
    EXPECT_EQ(holder.time, 0.0f);

    holder.nextPhase();
    holder.time = 1;
    holder.nextState();
    EXPECT_EQ(holder.prevState, 101);
    EXPECT_EQ(holder.state, 102);
    EXPECT_EQ(holder.phase, 0);
    EXPECT_EQ(holder.time, 0.0f);

    holder.nextPhase();
    // Setting the state already held still counts as a change, so prevState becomes 102 and the
    // earlier 101 is lost.
    holder.setState(102);
    EXPECT_EQ(holder.prevState, 102);
    EXPECT_EQ(holder.phase, 0);
}
