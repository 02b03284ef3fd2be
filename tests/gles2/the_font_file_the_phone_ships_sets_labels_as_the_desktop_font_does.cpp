#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "egl_context.h"
#include "engine/render/render_queue.h"
#include "engine/render/text/font_locator.h"
#include "engine/render/texture.h"
#include "support/engine_fixture.h"

using namespace engine;
using milkatos::test::EglContext;

namespace {

constexpr int kSide = 256;

// A label as a renderer sets it, drawn alone and read back.
std::vector<uint8_t> labelPixels(std::unique_ptr<Gles2Renderer> renderer, Size& size) {
    EXPECT_TRUE(renderer);
    if (!renderer) return {};
    const TextImage text = renderer->renderText("Lv20 伝説の勇者\nあいう", "Arial-BoldMT", 12, 2);
    size = text.size;
    RenderQueue queue;
    Quad quad;
    quad.texture = text.texture.get();
    quad.rect = {4, 4, text.size.width, text.size.height};
    queue.addQuad(quad);
    const Size frame{kSide, kSide};
    renderer->drawFrame(queue, frame, {0, 0, frame.width, frame.height}, frame);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(renderer->readPixels(rgba, w, h));
    return rgba;
}

// The phone has no fontconfig: it sets labels in the font file the build puts under the
// resource root. They must come out as the desktop's, which fontconfig finds.
TEST(PhoneFont, TheShippedFileSetsLabelsAsTheDesktopsFontDoes) {
    std::string error;
    std::unique_ptr<EglContext> gl = EglContext::create(kSide, kSide, error);
    ASSERT_TRUE(gl) << error;
    const char* assets = std::getenv("MILKATOS_ASSETS");
    ASSERT_TRUE(assets);
    Size desktopSize, phoneSize;
    const std::vector<uint8_t> desktop =
        labelPixels(milkatos::test::makeGles2Renderer(), desktopSize);
    const std::vector<uint8_t> phone = labelPixels(
        Gles2Renderer::create(
            std::make_unique<text::FontFileLocator>(std::string(assets) + "/fonts/ipaexg.ttf")),
        phoneSize);
    EXPECT_GT(phoneSize.width, 40);
    EXPECT_EQ(phoneSize.width, desktopSize.width);
    EXPECT_EQ(phoneSize.height, desktopSize.height);
    EXPECT_EQ(phone, desktop);
}

}  // namespace
