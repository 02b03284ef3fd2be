// `milkatos`: the headless runner, and the door to the window. It reads the command line, prints
// the help and the command line's errors, and runs --headless itself; a run in a window goes on
// in `milkatos-window` (window_main.cpp), started in this process's place with the same
// arguments. So this program links no audio or video library and a scenario starts at once.
#include <memory>
#include <optional>

#include "engine/render/text/fontconfig/fontconfig_locator.h"
#include "hosts/desktop/common/options.h"
#include "hosts/desktop/common/window_program.h"
#include "hosts/desktop/headless/headless_run.h"

int main(int argc, char** argv) {
    const desktop::ParsedOptions parsed =
        desktop::parseOptions(argc, argv, MILKATOS_DEFAULT_RESOURCES);
    if (const std::optional<int> status = desktop::answerHelpOrError(parsed)) return *status;
    if (parsed.options.headless) {
        return desktop::runHeadless(
            parsed.options, [] { return std::make_unique<engine::text::FontconfigLocator>(); });
    }
    return desktop::startWindowProgram(argv);
}
