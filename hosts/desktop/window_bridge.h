#pragma once

#include <string>

#include "hosts/desktop/options.h"

namespace desktop {

// The parts of the desktop program that draw for real, when the build has them.

// Plays in a window with the real clock; returns the exit status.
int runInWindow(const Options& options);

// Whether --screenshot can be honoured by this build.
bool canTakeScreenshots();
// Renders the director's current frame to `file` with the software renderer. False with
// `error` set when it cannot.
bool takeScreenshot(const std::string& file, const Options& options, std::string& error);

}  // namespace desktop
