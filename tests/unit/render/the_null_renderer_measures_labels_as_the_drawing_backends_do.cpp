/*
 * Checks the label sizes of a renderer that draws nothing, with and without a font locator. With
 * one, its sizes must match those measured directly through a separate font cache; without one, it
 * must fall back to an estimate from the characters alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/null/null_renderer.h"
#include "engine/render/text/font_cache.h"
#include "engine/render/text/fontconfig/fontconfig_locator.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "support/engine_fixture.h"

namespace milkatos::test {
namespace {

class NullRendererText : public EngineTest {
  protected:
    // The content scale lives in a shared cache, so a 2 left behind would reach later tests in the
    // same process.
    void TearDown() override {
        engine::TextureCache::shared().setContentScale(1);
        EngineTest::TearDown();
    }
};

TEST_F(NullRendererText, WithFontsALabelMeasuresWhatTheFontSetsAtTheContentScale) {
    engine::text::FontCache fonts(std::make_unique<engine::text::FontconfigLocator>());
    engine::NullRenderer renderer;
    renderer.measureWith(std::make_unique<engine::text::FontconfigLocator>());
    const std::string text = "Lv01 普通の勇者\nの倒しかたをおぼえた！";
    for (float scale : {1.0f, 2.0f}) {
        engine::TextureCache::shared().setContentScale(scale);
        // At scale 2 the 12-point font is set at 24 pixels, and the pixel size is halved to get
        // points.
        const engine::text::TextSize pixels = engine::text::measureText(
            *fonts.get("Arial-BoldMT", static_cast<int>(12 * scale)), text);
        const engine::Size points = renderer.measureText(text, "Arial-BoldMT", 12);
        EXPECT_FLOAT_EQ(points.width, pixels.width / scale) << scale;
        EXPECT_FLOAT_EQ(points.height, pixels.height / scale) << scale;
        const engine::TextImage image = renderer.renderText(text, "Arial-BoldMT", 12, scale);
        EXPECT_EQ(image.texture->getPixelsWide(), pixels.width) << scale;
        EXPECT_EQ(image.texture->getPixelsHigh(), pixels.height) << scale;
    }
}

TEST_F(NullRendererText, WithoutFontsALabelTakesTheRoughSizeThatNeedsNoFont) {
    engine::NullRenderer renderer;
    const engine::Size size = renderer.measureText("ab勇者\nx", "Arial-BoldMT", 10);
    // The wider line counts: two narrow letters at 6 and two wide characters at 10 make 32,
    // against 6 for "x".
    EXPECT_FLOAT_EQ(size.width, 2 * 6 + 2 * 10);
    EXPECT_FLOAT_EQ(size.height, 2 * 12.5f);
}

}  // namespace
}  // namespace milkatos::test
