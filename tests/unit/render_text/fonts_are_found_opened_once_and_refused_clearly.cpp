/*
 * Exercises the path from a font name to an opened font: a locator turns the name into a file, a
 * face index and a flag for faked bold, Font::open opens that face at a pixel size, and FontCache
 * keeps the result. Names without a match of their own are expected to fall back to IPAex Gothic,
 * so the fontconfig tests need that font installed. A face that cannot be opened gives null, with
 * a message from Font::open or a warning from the cache.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/render/text/font_cache.h"
#include "engine/render/text/fontconfig/fontconfig_locator.h"
#include "support/engine_fixture.h"
#include "text_font_fixture.h"

namespace milkatos::test {
namespace {

using engine::text::FontFace;
using engine::text::FontFileLocator;

std::string lower(std::string s) {
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

TEST(FontNames, AnyNameFallsBackToIpaexGothic) {
    engine::text::FontconfigLocator fonts;
    for (const char* name : {"Arial-BoldMT", "Helvetica", "", "no such font at all"}) {
        const FontFace face = fonts.locate(name);
        std::error_code ec;
        // Links are followed first, so the real file's name is searched. On an error the path
        // comes back empty and the search fails instead of throwing.
        const std::string file = std::filesystem::canonical(face.path, ec).string();
        EXPECT_NE(lower(file).find("ipaex"), std::string::npos) << name << " → " << face.path;
    }
}

TEST(FontNames, BoldInTheNameAsksForBoldWhichIpaexFakes) {
    engine::text::FontconfigLocator fonts;
    EXPECT_TRUE(fonts.locate("Arial-BoldMT").syntheticBold);
    EXPECT_FALSE(fonts.locate("ArialMT").syntheticBold);
    // Case and separators do not count, as Bo-ld shows, but all four letters must be there.
    for (const char* bold : {"Arial-BoldMT", "bold", "Some_BOLD", "Bo-ld"})
        EXPECT_TRUE(engine::text::fontNameAsksForBold(bold)) << bold;
    for (const char* plain : {"Arial", "", "Bol"})
        EXPECT_FALSE(engine::text::fontNameAsksForBold(plain)) << plain;
}

TEST(FontNames, AnExistingFontFileIsUsedAsItIs) {
    engine::text::FontconfigLocator fonts;
    const std::string file = fonts.locate("IPAexGothic").path;
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(fonts.locate(file).path, file);
}

TEST(FontNames, TheFontFileAHostHandsOverServesEveryName) {
    // The path need not exist, since locating only hands it back with its face index; the name
    // still decides about bold.
    FontFileLocator fonts("/fonts/given.ttf", 2);
    const FontFace plain = fonts.locate("Helvetica");
    EXPECT_EQ(plain.path, "/fonts/given.ttf");
    EXPECT_EQ(plain.index, 2);
    EXPECT_FALSE(plain.syntheticBold);
    EXPECT_TRUE(fonts.locate("Arial-BoldMT").syntheticBold);
}

class FontOpening : public TextFontTest {};

TEST_F(FontOpening, AMissingOrBrokenFontIsRefusedNamingTheFile) {
    const std::string folder = makePrivateFolder("milkatos-fonts-");
    ASSERT_FALSE(folder.empty());
    const std::string notAFont = folder + "notes.ttf";
    if (FILE* f = std::fopen(notAFont.c_str(), "w")) {
        std::fputs("not a font at all", f);
        std::fclose(f);
    }
    struct Case {
        FontFace face;
        const char* what;
    };
    const Case cases[] = {
        {{folder + "missing.ttf", 0, false}, "missing.ttf"},
        {{notAFont, 0, false}, "notes.ttf"},
        {{ipaex().path, 7, false}, "face 7"},
    };
    // Expectations rather than assertions keep the loop going, so the folder is removed even when
    // a case fails.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(engine::text::Font::open(library, c.face, 12, &error), nullptr) << c.what;
        EXPECT_NE(error.find(c.what), std::string::npos) << error;
    }
    std::filesystem::remove_all(folder);
}

TEST_F(FontOpening, ASizeBelowOnePixelCountsAsOne) {
    auto font = open(0);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->pixelSize(), 1);
}

TEST(FontCaching, OneFontPerFileAndSizeOpenedOnce) {
    engine::text::FontCache fonts(std::make_unique<engine::text::FontconfigLocator>());
    // Both bold names lead to the same emboldened face and share one font, while another size or
    // the regular style gives a separate one.
    engine::text::Font* a = fonts.get("Arial-BoldMT", 16);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(fonts.get("Arial-BoldMT", 16), a);
    EXPECT_EQ(fonts.get("Helvetica-BoldMT", 16), a) << "another name for the same face";
    EXPECT_NE(fonts.get("Arial-BoldMT", 32), a);
    EXPECT_NE(fonts.get("IPAexGothic", 16), a) << "the same file, not emboldened";
    EXPECT_EQ(fonts.get("Arial-BoldMT", 32)->pixelSize(), 32);
}

TEST(FontCaching, AFontThatCannotBeOpenedWarnsOnceAndGivesNoFont) {
    engine::text::FontCache fonts(std::make_unique<FontFileLocator>("/no/such/font.ttf"));
    ::testing::internal::CaptureStderr();
    // Two names and two sizes lead to the one bad path, so three failures must produce a single
    // warning.
    EXPECT_EQ(fonts.get("Arial", 12), nullptr);
    EXPECT_EQ(fonts.get("Arial", 14), nullptr);
    EXPECT_EQ(fonts.get("Other", 12), nullptr);
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    const size_t first = warnings.find("/no/such/font.ttf");
    ASSERT_NE(first, std::string::npos) << warnings;
    EXPECT_EQ(warnings.find("/no/such/font.ttf", first + 1), std::string::npos) << warnings;
}

}  // namespace
}  // namespace milkatos::test
