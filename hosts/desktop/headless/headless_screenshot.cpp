#include "hosts/desktop/headless/headless_screenshot.h"

#include <memory>

#include "engine/platform/view.h"
#include "engine/render/image/png_codec.h"
#include "engine/render/software/software_renderer.h"
#include "engine/render/text/fontconfig/fontconfig_locator.h"
#include "engine/scene/director.h"

namespace desktop {

engine::SoftwareRenderer* headlessRenderer() {
    static std::unique_ptr<engine::SoftwareRenderer> renderer;
    if (renderer) return renderer.get();
    const engine::Size frame = engine::View::shared().getFrameSize();
    const int width = frame.width > 0 ? static_cast<int>(frame.width) : 320;
    const int height = frame.height > 0 ? static_cast<int>(frame.height) : 480;
    renderer = std::make_unique<engine::SoftwareRenderer>(
        width, height, std::make_unique<engine::text::FontconfigLocator>());
    return renderer.get();
}

bool headlessScreenshotPng(std::vector<uint8_t>& png, std::string& error) {
    engine::SoftwareRenderer* renderer = headlessRenderer();
    engine::Director& director = engine::Director::shared();
    const engine::View& view = engine::View::shared();
    director.buildRenderQueue();
    renderer->drawFrame(director.getRenderQueue(), director.getWinSize(), view.getViewPortRect(),
                        view.getFrameSize());
    return engine::encodePng(renderer->picture(), png, &error);
}

}  // namespace desktop
