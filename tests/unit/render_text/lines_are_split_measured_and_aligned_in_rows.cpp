/*
 * Checks how text becomes lines, a measured size and a coverage image. splitLines cuts at
 * newlines, measureText takes the widest line and one row per line, and rasterizeText draws the
 * lines into those rows, adding height below when the last line's glyphs reach past its row.
 * whiteRgba then makes the coverage the alpha of a white picture. The fonts are real ones, so
 * sizes are expected relative to the font's own measures and not as fixed pixel counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/text/text_layout.h"
#include "text_font_fixture.h"

namespace milkatos::test {
namespace {

using engine::text::CoverageImage;
using engine::text::TextAlignment;

TEST(TextLines, NewlinesSplitTheTextIntoLines) {
    struct Case {
        const char* text;
        std::vector<std::string_view> lines;
    };
    // A text with n newlines has n + 1 lines, so a trailing newline adds an empty last line and
    // empty text is one empty line.
    const Case cases[] = {
        {"", {""}},         {"a", {"a"}},           {"a\nb", {"a", "b"}},
        {"a\n", {"a", ""}}, {"\n\n", {"", "", ""}}, {"勇者\nの倒しかた", {"勇者", "の倒しかた"}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::text::splitLines(c.text), c.lines) << c.text;
}

// The first and last columns of a row band that hold any coverage.
std::pair<int, int> inkedColumns(const CoverageImage& image, int top, int bottom) {
    // Starting from the far ends means that a band without ink gives {width, -1}, a first column
    // beyond the last.
    int first = image.width, last = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.row(y)[x] == 0) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return {first, last};
}

class TextLayout : public TextFontTest {};

TEST_F(TextLayout, EveryLineTakesOneRowAndTheWidestLineGivesTheWidth) {
    auto font = open(16);
    ASSERT_NE(font, nullptr);
    const int row = font->rowHeight();
    EXPECT_GE(row, font->height());
    EXPECT_GE(row, font->lineSkip());
    const int shortWidth = engine::text::measureText(*font, "勇者").width;
    const int longWidth = engine::text::measureText(*font, "勇者の倒しかた").width;
    EXPECT_GT(longWidth, shortWidth);
    const auto both = engine::text::measureText(*font, "勇者\n勇者の倒しかた");
    EXPECT_EQ(both.width, longWidth);
    EXPECT_EQ(both.height, 2 * row);
    // Empty text still takes one row and two newlines take three, whereas a picture without width
    // is empty however many rows it measures.
    EXPECT_EQ(engine::text::measureText(*font, "").height, row);
    EXPECT_EQ(engine::text::measureText(*font, "").width, 0);
    EXPECT_EQ(engine::text::measureText(*font, "\n\n").height, 3 * row);
    EXPECT_TRUE(engine::text::rasterizeText(*font, "\n").empty());
}

TEST_F(TextLayout, LinesAreCentredOrSetAtTheLeftEdge) {
    auto font = open(20);
    ASSERT_NE(font, nullptr);
    const std::string text = "あ\nあああ";
    const int row = font->rowHeight();
    const CoverageImage centred = engine::text::rasterizeText(*font, text, TextAlignment::Centre);
    const CoverageImage left = engine::text::rasterizeText(*font, text, TextAlignment::Left);
    ASSERT_EQ(centred.width, left.width);
    ASSERT_EQ(centred.height, 2 * row);
    const int oneWide = engine::text::measureText(*font, "あ").width;
    const auto [centredFirst, centredLast] = inkedColumns(centred, 0, row);
    const auto [leftFirst, leftLast] = inkedColumns(left, 0, row);
    // Centring shifts the single glyph right by half the spare width, rounded down: in a 60 pixel
    // image a 20 pixel line moves by 20. Comparing both edges of the ink also catches a glyph that
    // was cut or stretched.
    EXPECT_EQ(centredFirst - leftFirst, (centred.width - oneWide) / 2);
    EXPECT_EQ(centredLast - leftLast, (centred.width - oneWide) / 2);
    // The widest line fills the width either way.
    EXPECT_EQ(inkedColumns(centred, row, 2 * row), inkedColumns(left, row, 2 * row));
}

TEST_F(TextLayout, GlyphsReachingBelowTheLastRowAreKeptWholeUnderIt) {
    struct Case {
        const char* text;
        int pixels;
    };
    // Latin descenders, a kanji and kana line whose lowest strokes pass the face's descent, and
    // a last line with descenders under one without.
    const Case cases[] = {{"gjpqy", 24}, {"勇者の倒しかた", 16}, {"あ\ngjpqy", 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto font = open(c.pixels);
        ASSERT_NE(font, nullptr);
        const int row = font->rowHeight();
        const std::vector<std::string_view> lines = engine::text::splitLines(c.text);
        // With one line the last row starts at 0, with two lines one row down.
        const int lastTop = static_cast<int>(lines.size() - 1) * row;
        // Rendered by itself, the last line keeps its full box and serves as the reference for the
        // bottom of the whole picture.
        const CoverageImage alone = font->render(font->shape(lines.back()));
        ASSERT_GT(alone.height, row) << "the case needs a glyph below its row";

        EXPECT_EQ(engine::text::measureText(*font, c.text).height,
                  static_cast<int>(lines.size()) * row)
            << "the rows, which place the label, stay as they are";
        const CoverageImage picture =
            engine::text::rasterizeText(*font, c.text, TextAlignment::Left);
        ASSERT_EQ(picture.height, lastTop + alone.height);
        // Differences are counted and checked once, so a mismatch gives one failure and not one
        // per pixel.
        int differing = 0;
        for (int y = 0; y < alone.height; ++y) {
            for (int x = 0; x < alone.width; ++x)
                differing += picture.row(lastTop + y)[x] != alone.row(y)[x];
        }
        EXPECT_EQ(differing, 0) << "the last line's box, whole, at the top of its row";
    }
}

TEST_F(TextLayout, ALabelIsWhiteWithTheCoverageAsAlpha) {
    auto font = open(24);
    ASSERT_NE(font, nullptr);
    const CoverageImage coverage = engine::text::rasterizeText(*font, "勇者");
    const engine::RgbaImage image = engine::text::whiteRgba(coverage);
    ASSERT_EQ(image.width, coverage.width);
    ASSERT_EQ(image.height, coverage.height);
    int inked = 0;
    for (size_t i = 0; i < coverage.pixels.size(); ++i) {
        const uint8_t* pixel = image.pixels.data() + i * 4;
        // The bitwise and of the three colour bytes is 255 only when each of them is 255.
        EXPECT_EQ(pixel[0] & pixel[1] & pixel[2], 255);
        EXPECT_EQ(pixel[3], coverage.pixels[i]);
        if (coverage.pixels[i] > 128) ++inked;
    }
    // Two kanji at 24 pixels cover far more than a few stray pixels.
    EXPECT_GT(inked, 100);
    EXPECT_TRUE(engine::text::whiteRgba(CoverageImage()).empty());
}

TEST_F(TextLayout, BytesThatAreNotUtf8DrawWithoutHarm) {
    auto font = open(16);
    ASSERT_NE(font, nullptr);
    // In turn: bytes that never occur in UTF-8, then a two-byte, a three-byte and a four-byte
    // sequence cut short, and an encoded surrogate.
    for (const char* bytes : {"\xFF\xFE", "a\xC3", "\xE3\x81", "\xF0\x9F\x98", "\xED\xA0\x80"}) {
        const auto size = engine::text::measureText(*font, bytes);
        const CoverageImage image = engine::text::rasterizeText(*font, bytes);
        EXPECT_EQ(image.width, size.width);
        // Where nothing is drawn only the width is compared. Otherwise the single line is as high
        // as its row or its shaped box, whichever is taller.
        if (!image.empty()) {
            EXPECT_EQ(image.height, std::max(size.height, font->shape(bytes).height));
        }
    }
}

TEST_F(TextLayout, AnEmboldenedFaceIsDarkerThanTheRegularOneAndNoNarrower) {
    auto regular = open(20, false);
    auto bold = open(20, true);
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(bold, nullptr);
    EXPECT_FALSE(regular->emboldened());
    EXPECT_TRUE(bold->emboldened());
    const CoverageImage thin = engine::text::rasterizeText(*regular, "Lv01");
    const CoverageImage thick = engine::text::rasterizeText(*bold, "Lv01");
    // The pen advances as far either way; only a last glyph's smear can widen the box.
    EXPECT_GE(thick.width, thin.width);
    long thinInk = 0, thickInk = 0;
    for (uint8_t c : thin.pixels) thinInk += c;
    for (uint8_t c : thick.pixels) thickInk += c;
    // Ink is summed by coverage, and bold must have over a quarter more: a thin sum of 1000 asks
    // for at least 1251.
    EXPECT_GT(thickInk, thinInk * 5 / 4);
}

}  // namespace
}  // namespace milkatos::test
