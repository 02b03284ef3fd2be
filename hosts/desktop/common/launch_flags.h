#pragma once

#include <string>

#include "hosts/desktop/common/options.h"

namespace desktop {

// What the flags (and a script's 'solve') ask of the game that it cannot do yet, as a message;
// empty when the game can do all of it. Asked after the GameApp is built.
std::string missingLaunchHook(const Options& options, bool scriptSolves);

// Stores the progress, commits the items and picks the starting stage through the game's launch
// hooks. Called after missingLaunchHook found nothing, before the app launches.
void applyLaunchFlags(const Options& options);

}  // namespace desktop
