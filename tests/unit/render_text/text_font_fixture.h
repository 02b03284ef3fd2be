/*
 * Locates IPAex Gothic and opens it for the text tests, reaching the emboldened face through a
 * bold name that falls back to the same font.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/text/font.h"
#include "engine/render/text/fontconfig/fontconfig_locator.h"

namespace milkatos::test {

// IPAex Gothic, as fontconfig finds it, opened at a chosen size, regular or emboldened.
class TextFontTest : public ::testing::Test {
  protected:
    engine::text::FontFace ipaex(bool bold = false) {
        engine::text::FontFace face = locator.locate(bold ? "Arial-BoldMT" : "IPAexGothic");
        EXPECT_FALSE(face.path.empty()) << "install fonts-ipaexfont-gothic";
        return face;
    }
    // A failure is recorded but does not stop the test, so callers must check for null before
    // using the font.
    std::unique_ptr<engine::text::Font> open(int pixels, bool bold = false) {
        std::string error;
        auto font = engine::text::Font::open(library, ipaex(bold), pixels, &error);
        EXPECT_NE(font, nullptr) << error;
        return font;
    }

    engine::text::FontconfigLocator locator;
    engine::text::FontLibrary library;
};

}  // namespace milkatos::test
