#include <memory>
#include <optional>

#include "engine/render/text/font_locator.h"
#include "hosts/desktop/common/options.h"
#include "hosts/desktop/headless/headless_run.h"

// The desktop program's headless runner alone: every run is headless, --headless or not.
int main(int argc, char** argv) {
    desktop::ParsedOptions parsed = desktop::parseOptions(argc, argv, MILKATOS_DEFAULT_RESOURCES);
    if (const std::optional<int> status = desktop::answerHelpOrError(parsed)) return *status;
    parsed.options.headless = true;
    // No fontconfig under Node: the font file the page draws with, by its path.
    return desktop::runHeadless(parsed.options, [] {
        return std::make_unique<engine::text::FontFileLocator>(MILKATOS_WEB_FONT);
    });
}
