/*
 * Checks that the font resolver ends at an IPAex file for each listed name, marks bold as
 * synthetic when the name asks for it, and gives back unchanged a path it returned before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/render/sdl2/font_resolver.h"

using engine::FontFace;
using engine::FontResolver;

namespace {
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
}  // namespace

TEST(FontNames, AnyNameFallsBackToIpaexGothic) {
    FontResolver fonts;
    for (const char* name : {"Arial-BoldMT", "Helvetica", "", "no such font at all"}) {
        const FontFace face = fonts.resolve(name);
        std::error_code ec;
        // canonical follows symbolic links, so a link under another name is judged by the file
        // behind it. Passing ec turns a missing file into an empty path and a failed expectation
        // instead of an exception.
        const std::string file = std::filesystem::canonical(face.path, ec).string();
        EXPECT_NE(lower(file).find("ipaex"), std::string::npos) << name << " → " << face.path;
    }
}

TEST(FontNames, BoldInTheNameAsksForBoldWhichIpaexFakes) {
    FontResolver fonts;
    EXPECT_TRUE(fonts.resolve("Arial-BoldMT").syntheticBold);
    EXPECT_FALSE(fonts.resolve("ArialMT").syntheticBold);
}

TEST(FontNames, AnExistingFontFileIsUsedAsItIs) {
    FontResolver fonts;
    const std::string file = fonts.resolve("IPAexGothic").path;
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(fonts.resolve(file).path, file);
}
