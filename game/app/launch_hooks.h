#pragma once

#include <functional>
#include <vector>

// What a host may ask of the game around launch, for scripted play and testing. The shell fills
// these in, at the latest in the GameApp constructor; an empty member means the game cannot do
// that yet, and a host that needs it stops with a message. Main thread only.
struct LaunchHooks {
    // Before launch, after the writable folder is set: `highest` (0-40) becomes the highest
    // stage cleared, written through the save store and signed.
    std::function<void(int highest)> storeProgress;
    // Before launch: these item ids are committed into the inventory and written, signed.
    std::function<void(const std::vector<int>& ids)> commitItems;
    // Before launch: launch opens stage `stage` (1-40) with its rules screen marked as seen,
    // instead of the title; with `timeAttack`, as a time-attack run that starts there.
    std::function<void(int stage, bool timeAttack)> startInStage;
    // Between frames: the running stage counts as solved now (its state becomes 101). False when
    // no stage is running or it is not being played.
    std::function<bool()> solveRunningStage;
};

// The one set of hooks of the process.
LaunchHooks& launchHooks();
