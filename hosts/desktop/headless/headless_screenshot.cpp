/*
 * Keeps one software renderer for the whole process and turns the director's current picture into
 * PNG bytes with it. headlessRenderer() must run before headlessScreenshotPng(), which draws with
 * the renderer it made and fails without one; later calls return that same renderer and leave
 * their 'fonts' unused.
 */
#include "hosts/desktop/headless/headless_screenshot.h"

#include <memory>

#include "engine/platform/view.h"
#include "engine/render/image/png_codec.h"
#include "engine/render/software/software_renderer.h"
#include "engine/scene/director.h"

namespace desktop {
namespace {

std::unique_ptr<engine::SoftwareRenderer> g_renderer;

}  // namespace

engine::SoftwareRenderer* headlessRenderer(const engine::text::FontLocatorMaker& fonts) {
    if (g_renderer) return g_renderer.get();
    const engine::Size frame = engine::View::shared().getFrameSize();
    // Each side falls back on its own when the view has no size for it: a frame of 0 by 600 gives
    // 320 by 600.
    const int width = frame.width > 0 ? static_cast<int>(frame.width) : 320;
    const int height = frame.height > 0 ? static_cast<int>(frame.height) : 480;
    g_renderer = std::make_unique<engine::SoftwareRenderer>(width, height, fonts());
    return g_renderer.get();
}

bool headlessScreenshotPng(std::vector<uint8_t>& png, std::string& error) {
    engine::SoftwareRenderer* renderer = g_renderer.get();
    if (!renderer) {
        error = "no renderer was made for the screenshot";
        return false;
    }
    engine::Director& director = engine::Director::shared();
    const engine::View& view = engine::View::shared();
    director.buildRenderQueue();
    renderer->drawFrame(director.getRenderQueue(), director.getWinSize(), view.getViewPortRect(),
                        view.getFrameSize());
    return engine::encodePng(renderer->picture(), png, &error);
}

}  // namespace desktop
