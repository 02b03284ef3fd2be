// `milkatos-window`: the game in a window, started by `milkatos` (main.cpp) with the command line
// it has read already.
#include <cstdio>

#include "hosts/desktop/common/options.h"
#include "hosts/desktop/window/window_run.h"

int main(int argc, char** argv) {
    const desktop::ParsedOptions parsed =
        desktop::parseOptions(argc, argv, MILKATOS_DEFAULT_RESOURCES);
    if (!parsed.error.empty() || parsed.options.help || parsed.options.headless) {
        std::fprintf(stderr, "milkatos-window: opens the window for milkatos; run milkatos %s\n",
                     parsed.options.headless ? "--headless" : "--help");
        return 2;
    }
    return desktop::runInWindow(parsed.options);
}
