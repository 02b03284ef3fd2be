#include <cstdio>

#include "hosts/desktop/headless/headless_run.h"
#include "hosts/desktop/common/options.h"
#include "hosts/desktop/window/window_run.h"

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
    if (parsed.options.headless) return desktop::runHeadless(parsed.options);
    return desktop::runInWindow(parsed.options);
}
