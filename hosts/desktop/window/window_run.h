#pragma once

#include "hosts/desktop/common/options.h"

namespace desktop {

// Play in a window with the real clock, saves in the user's data folder unless --save-dir says
// otherwise. Returns the exit status.
int runInWindow(const Options& options);

}  // namespace desktop
