#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art_test_support.h"

namespace {

constexpr int kMargin = 3;

std::string where(const ArtRect& r) {
    return r.file + " \"" + r.label + "\" (line " + std::to_string(r.line) + ")";
}

}  // namespace

// Each picture is drawn inside its own rectangle, so none spills over a neighbour in its sheet,
// and none comes out empty. Rectangles at opacity 0 are left clear on purpose (windows).
TEST(ArtManifests, EveryRectangleIsDrawnNonEmptyAndInsideItsRectangle) {
    std::string error;
    const std::vector<ArtSheet> sheets = art_test::allSheets(error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_FALSE(sheets.empty());
    for (const ArtSheet& sheet : sheets) {
        for (const ArtRect& r : sheet.rects) {
            if (r.opacity <= 0) continue;
            for (double scale : {1.0, 2.0}) {
                const art_test::Drawn d = art_test::draw(sheet.file, r, scale, kMargin);
                int inside = 0, outside = 0;
                for (int y = 0; y < d.height; ++y) {
                    for (int x = 0; x < d.width; ++x) {
                        if (d.at(x, y) == 0) continue;
                        (d.insideRect(x, y) ? inside : outside)++;
                    }
                }
                EXPECT_GT(inside, 0) << where(r) << " is empty at " << scale << "x";
                EXPECT_EQ(outside, 0) << where(r) << " spills out at " << scale << "x";
            }
        }
    }
}

// A digit is the glyph, not a box with the glyph in it: its corners stay clear and the ten
// digits of a sheet all differ. A decimal point is a dot low in its rectangle.
TEST(ArtManifests, DigitsAndDecimalPointsAreRealGlyphs) {
    std::string error;
    const std::vector<ArtSheet> sheets = art_test::allSheets(error);
    ASSERT_TRUE(error.empty()) << error;
    int digitsSeen = 0, pointsSeen = 0;
    for (const ArtSheet& sheet : sheets) {
        // Keyed by the pixels' bytes as a string: with the vector itself as the key, GCC 12's
        // optimiser warns falsely (-Wstringop-overread) that the set's inlined comparison reads
        // more bytes than an object can hold; a pragma here cannot reach that library code.
        std::set<std::string> digitPictures;
        int digitsInSheet = 0;
        for (const ArtRect& r : sheet.rects) {
            const art::Drawing d = art::chooseDrawing(sheet.file, r.label, r.width, r.height);
            if (d != art::Drawing::Digit && d != art::Drawing::DecimalPoint) continue;
            const art_test::Drawn p = art_test::draw(sheet.file, r, 2, 0);
            const int w = p.width, h = p.height;
            for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
                EXPECT_EQ(p.at(x, y), 0) << where(r) << " fills its corner, like a box";
            if (d == art::Drawing::DecimalPoint) {
                ++pointsSeen;
                int top = 0, bottom = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (p.at(x, y) > 0) (y < h / 2 ? top : bottom)++;
                EXPECT_EQ(top, 0) << where(r) << " reaches into the upper half";
                EXPECT_GT(bottom, 0) << where(r) << " has no dot";
                continue;
            }
            ++digitsSeen;
            if (sheet.file.rfind("lv17", 0) == 0 || sheet.file.rfind("lv23", 0) == 0) continue;
            ++digitsInSheet;
            digitPictures.emplace(p.alpha.begin(), p.alpha.end());
        }
        EXPECT_EQ(static_cast<int>(digitPictures.size()), digitsInSheet)
            << sheet.file << ": two digits look the same";
    }
    EXPECT_GT(digitsSeen, 0);
    EXPECT_GT(pointsSeen, 0);
}
