#include "hosts/desktop/headless/headless_screenshot.h"

// The runner under Node takes no screenshots: it compares event logs. The software renderer that
// the desktop's screenshots draw with is a part of SDL's backend, which this build leaves out.
namespace desktop {

engine::Sdl2Renderer* headlessRenderer() {
    return nullptr;
}

bool saveHeadlessScreenshot(const std::string&, std::string& error) {
    error = "the WebAssembly runner takes no screenshots";
    return false;
}

}  // namespace desktop
