#pragma once

#include <optional>

// A stage that a launch hook asked launch to open instead of the title.
struct LaunchStart {
    int stageIndex = 0;  // 0-39
    bool timeAttack = false;
};

// Fills in launchHooks() with what this game can do for a host.
void installLaunchHooks();
// The stage the hooks asked for, if any; asking clears it, so only one launch opens it.
std::optional<LaunchStart> takeLaunchStart();
