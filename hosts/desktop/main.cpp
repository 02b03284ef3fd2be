// `milkatos`: the headless runner, and the door to the window. It reads the command line, prints
// the help and the command line's errors, and runs --headless itself; a run in a window goes on
// in `milkatos-window` (window_main.cpp), started in this process's place with the same
// arguments. So this program links no audio or video library and a scenario starts at once.
#include <cstdio>
#include <memory>

#include "engine/render/text/fontconfig/fontconfig_locator.h"
#include "hosts/desktop/common/options.h"
#include "hosts/desktop/common/window_program.h"
#include "hosts/desktop/headless/headless_run.h"

int main(int argc, char** argv) {
    const desktop::ParsedOptions parsed =
        desktop::parseOptions(argc, argv, MILKATOS_DEFAULT_RESOURCES);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "milkatos: %s\n%s\n", parsed.error.c_str(),
                     desktop::usageLine().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(desktop::helpText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.headless) {
        return desktop::runHeadless(
            parsed.options, [] { return std::make_unique<engine::text::FontconfigLocator>(); });
    }
    return desktop::startWindowProgram(argv);
}
