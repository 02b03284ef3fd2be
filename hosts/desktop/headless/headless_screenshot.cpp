#include <memory>

#include "engine/platform/view.h"
#include "engine/render/sdl2/sdl2_renderer.h"
#include "engine/scene/director.h"
#include "hosts/desktop/headless/headless_screenshot.h"

namespace desktop {

engine::Sdl2Renderer* headlessRenderer() {
    static std::unique_ptr<engine::Sdl2Renderer> renderer;
    const engine::Size frame = engine::View::shared().getFrameSize();
    const int width = frame.width > 0 ? static_cast<int>(frame.width) : 320;
    const int height = frame.height > 0 ? static_cast<int>(frame.height) : 480;
    if (!renderer) renderer = engine::Sdl2Renderer::createOffscreen(width, height);
    return renderer.get();
}

bool saveHeadlessScreenshot(const std::string& path, std::string& error) {
    engine::Sdl2Renderer* renderer = headlessRenderer();
    if (!renderer) {
        error = "the software renderer cannot start";
        return false;
    }
    engine::Director& director = engine::Director::shared();
    const engine::View& view = engine::View::shared();
    director.buildRenderQueue();
    renderer->drawFrame(director.getRenderQueue(), director.getWinSize(), view.getViewPortRect(),
                        view.getFrameSize());
    if (!renderer->savePng(path)) {
        error = "cannot write the screenshot " + path;
        return false;
    }
    return true;
}

}  // namespace desktop
