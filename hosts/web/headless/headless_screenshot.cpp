#include "hosts/desktop/headless/headless_screenshot.h"

// The runner under Node compares event logs and takes no screenshots: the desktop's finds its
// font through fontconfig, which the browser build leaves out.
namespace desktop {

engine::SoftwareRenderer* headlessRenderer() { return nullptr; }

bool saveHeadlessScreenshot(const std::string&, std::string& error) {
    error = "the WebAssembly runner takes no screenshots";
    return false;
}

}  // namespace desktop
