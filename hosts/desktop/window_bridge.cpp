/*
 * Answers for a build that has no window or renderer: runInWindow prints a message and returns 2,
 * and takeScreenshot fails with its reason in error.
 */
#include "hosts/desktop/window_bridge.h"

#include <cstdio>

namespace desktop {

int runInWindow(const Options&) {
    std::fprintf(stderr, "milkatos: this build has no window yet; use --headless\n");
    return 2;
}

bool canTakeScreenshots() {
    return false;
}

bool takeScreenshot(const std::string&, const Options&, std::string& error) {
    error = "this build cannot render screenshots yet";
    return false;
}

}  // namespace desktop
