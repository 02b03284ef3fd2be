#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/text/font_cache.h"
#include "engine/render/text/fontconfig/fontconfig_locator.h"
#include "engine/render/text/text_layout.h"
#include "game/heroes/hero_names.h"
#include "sdl_ttf_reference.h"

namespace milkatos::test {
namespace {

struct Label {
    std::string text;
    const char* font;
    int points;
};

// Every label the game and the window show, with the font name and size they ask for.
std::vector<Label> theGameLabels() {
    std::vector<Label> labels;
    for (int stage = 0; stage < kHeroNameCount; ++stage) {
        char plate[128];
        std::snprintf(plate, sizeof plate, "Lv%02d %s", stage + 1, get_hero_name(stage));
        labels.push_back({plate, "Arial-BoldMT", 12});
        labels.push_back(
            {std::string(get_hero_name(stage)) + "\nの倒しかたをおぼえた！", "Arial-BoldMT", 16});
        labels.push_back({std::to_string(stage + 1), "Arial-BoldMT", 14});
    }
    labels.push_back({"バージョンアップ", "Arial-BoldMT", 20});
    labels.push_back({"２０ステージ追加！！\n君は勇者をたおせるか！？", "Arial-BoldMT", 16});
    labels.push_back({"一時停止中\npaused", "IPAexGothic", 24});
    labels.push_back({"ミュート (M)", "IPAexGothic", 9});
    labels.push_back({"録画中 (F9) — the quick brown fox, AV Wa To", "IPAexGothic", 11});
    return labels;
}

// SDL's blit of a translucent pixel onto a transparent one (its MMX kernel, on x86) kept
// alpha × 255 / 256 rather than alpha, so SDL_ttf's labels came out one level fainter at their
// edges: 1 in 255 of opacity, below what a screen shows. The engine keeps the coverage itself.
int afterSdlBlit(int coverage) {
    return coverage == 0 || coverage == 255 ? coverage : coverage * 255 >> 8;
}

struct Comparison {
    int labels = 0;
    long pixels = 0;
    long differing = 0;
    long unexplained = 0;
    int largest = 0;
};

TEST(TextRasterising, TheGameLabelsHaveSdlTtfsSizesAndPixels) {
    engine::text::FontCache fonts(std::make_unique<engine::text::FontconfigLocator>());
    engine::text::FontconfigLocator locator;
    Comparison seen;
    for (const Label& label : theGameLabels()) {
        for (int scale : {1, 2}) {
            const int pixels = label.points * scale;
            SCOPED_TRACE(label.text + " at " + std::to_string(pixels) + " px");
            engine::text::Font* font = fonts.get(label.font, pixels);
            ASSERT_NE(font, nullptr);
            const SdlTtfText theirs = drawnBySdlTtf(locator.locate(label.font), pixels, label.text);
            const engine::text::TextSize size = engine::text::measureText(*font, label.text);
            EXPECT_EQ(size.width, theirs.measuredWidth);
            EXPECT_EQ(size.height, theirs.measuredHeight);
            const engine::text::CoverageImage ours = engine::text::rasterizeText(*font, label.text);
            ASSERT_EQ(ours.width, theirs.coverage.width);
            // SDL_ttf cut what reached below the last row; the engine keeps it under the rows,
            // so the rows are compared.
            ASSERT_GE(ours.height, theirs.coverage.height);
            ++seen.labels;
            for (size_t i = 0; i < theirs.coverage.pixels.size(); ++i) {
                const int mine = ours.pixels[i], sdl = theirs.coverage.pixels[i];
                ++seen.pixels;
                if (mine == sdl) continue;
                ++seen.differing;
                if (afterSdlBlit(mine) != sdl) ++seen.unexplained;
                seen.largest = std::max(seen.largest, std::abs(mine - sdl));
            }
        }
    }
    std::printf("%d labels, %ld pixels: %ld differ (%ld not by SDL's blit), by %d at most\n",
                seen.labels, seen.pixels, seen.differing, seen.unexplained, seen.largest);
    EXPECT_EQ(seen.unexplained, 0);
    EXPECT_LE(seen.largest, 1);
}

}  // namespace
}  // namespace milkatos::test
