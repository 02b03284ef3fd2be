#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "art_test_support.h"

namespace {

constexpr double kScale = 2;

const std::vector<ArtSheet>& sheets() {
    static const std::vector<ArtSheet> all = [] {
        std::string error;
        auto found = art_test::allSheets(error);
        EXPECT_TRUE(error.empty()) << error;
        return found;
    }();
    return all;
}

art_test::Drawn drawLabel(const std::string& file, const std::string& label) {
    const ArtRect* r = art_test::findRect(sheets(), file, label);
    EXPECT_NE(r, nullptr) << file << " has no \"" << label << "\"";
    return r ? art_test::draw(file, *r, kScale, 0) : art_test::Drawn{};
}

uint32_t channel(uint32_t argb, int shift) {
    return (argb >> shift) & 0xff;
}

// Rows (in points) where `hit` holds for some pixel between `left` and `right`, merged into bands:
// the middle of each band.
template <class Hit>
std::vector<double> bandMiddles(const art_test::Drawn& d, int left, int right, int top, int bottom,
                                Hit hit) {
    std::vector<std::pair<int, int>> bands;
    for (int y = top; y < bottom; ++y) {
        bool any = false;
        for (int x = left; x < right && !any; ++x) any = hit(d.pixel(x, y));
        if (!any) continue;
        if (!bands.empty() && bands.back().second >= y - 2) {
            bands.back().second = y;
        } else {
            bands.push_back({y, y});
        }
    }
    std::vector<double> middles;
    for (auto [from, to] : bands) middles.push_back((from + to + 1) / 2.0 / kScale);
    return middles;
}

}  // namespace

// The stage puts its cursor's top left at (93, 384), (93, 352) and (93, 320) in a window whose
// top left is at (88, 392): the cursor's rows are 20, 52 and 84 points down the picture, and each
// of the three commands stands on its row.
TEST(StagePictures, Stage39sCommandsStandOnTheCursorsRows) {
    const art_test::Drawn d = drawLabel("lv39_obj.png", "fight magic item");
    ASSERT_GT(d.width, 0);
    const auto white = [](uint32_t p) {
        return (p >> 24) == 255 && channel(p, 16) > 200 && channel(p, 8) > 200 &&
               channel(p, 0) > 200;
    };
    const std::vector<double> rows =
        bandMiddles(d, static_cast<int>(30 * kScale), d.width - 12, static_cast<int>(6 * kScale),
                    d.height - 12, white);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NEAR(rows[0], 20, 2);
    EXPECT_NEAR(rows[1], 52, 2);
    EXPECT_NEAR(rows[2], 84, 2);
}

// Each dial's digit stands 3 points left of and 7 above the dial's middle: 17 points in and 17
// down its 40 × 48 picture. The window the digit shows in is centred there.
TEST(StagePictures, Stage23sDialWindowIsWhereTheStagePutsTheDigit) {
    const art_test::Drawn d = drawLabel("lv23_obj.png", "dial");
    ASSERT_GT(d.width, 0);
    int left = d.width, right = -1, top = d.height, bottom = -1;
    for (int y = 0; y < d.height; ++y) {
        for (int x = 0; x < d.width; ++x) {
            const uint32_t p = d.pixel(x, y);
            const bool cream = (p >> 24) == 255 && channel(p, 16) > 235 && channel(p, 8) > 230 &&
                               channel(p, 0) > 220;
            if (!cream) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(right, 0) << "no window";
    EXPECT_NEAR((left + right + 1) / 2.0 / kScale, 17, 0.5);
    EXPECT_NEAR((top + bottom + 1) / 2.0 / kScale, 17, 0.5);
    EXPECT_GE((right - left + 1) / kScale, 16) << "narrower than the digit";
    EXPECT_GE((bottom - top + 1) / kScale, 16) << "shorter than the digit";
}

// A strike's mark lies over its slot in the bar, whose frame runs from 2 to 22 points of 24: the
// mark stays inside the frame.
TEST(StagePictures, Stage17sMarksStayInsideTheirSlots) {
    int marks = 0;
    for (const ArtSheet& sheet : sheets()) {
        if (sheet.file != "lv17_obj.png") continue;
        for (const ArtRect& r : sheet.rects) {
            if (r.y != 32) continue;  // the marks' row of the sheet
            ++marks;
            const art_test::Drawn d = art_test::draw(sheet.file, r, kScale, 0);
            const int inner = static_cast<int>(2 * kScale);
            int outside = 0;
            for (int y = 0; y < d.height; ++y)
                for (int x = 0; x < d.width; ++x) {
                    const bool inside =
                        x >= inner && y >= inner && x < d.width - inner && y < d.height - inner;
                    outside += !inside && d.at(x, y) > 0;
                }
            EXPECT_EQ(outside, 0) << "\"" << r.label << "\" (x " << r.x << ")";
        }
    }
    EXPECT_EQ(marks, 9);
}

// The first hero of the row stands with his anchor (19 of 62 points in) at x 288: the screen ends
// 51 points into his picture, and nothing of him lies beyond.
TEST(StagePictures, Stage20sFirstHeroIsWhollyOnTheScreen) {
    const ArtRect* r = nullptr;
    for (const ArtSheet& sheet : sheets())
        if (sheet.file == "lv20_obj.png")
            for (const ArtRect& each : sheet.rects)
                if (each.width == 62 && each.height == 64) r = &each;
    ASSERT_NE(r, nullptr);
    const art_test::Drawn d = art_test::draw(r->file, *r, kScale, 0);
    const int edge = static_cast<int>((320 - 288 + 19) * kScale);
    int beyond = 0;
    for (int y = 0; y < d.height; ++y)
        for (int x = edge; x < d.width; ++x) beyond += d.at(x, y) > 0;
    EXPECT_EQ(beyond, 0);
    EXPECT_GT(art_test::lowestRow(d, 250), 0);
}

// The locked bolt (centred at (72, 120), 32 × 48) lies over the lever (top left at (56, 121),
// 32 × 25): the lever fills the bolt's lower 25 points, where the bolt is solid.
TEST(StagePictures, Stage7sLockedBoltHidesTheLever) {
    const art_test::Drawn bolt = drawLabel("lv07_obj.png", "bolt");
    ASSERT_GT(bolt.width, 0);
    const int leverTop = static_cast<int>((144 - 121) * kScale);
    for (const char* label : {"lever up", "lever down"}) {
        const art_test::Drawn lever = drawLabel("lv07_obj.png", label);
        ASSERT_GT(lever.width, 0);
        int showing = 0;
        for (int y = 0; y < lever.height; ++y)
            for (int x = 0; x < lever.width; ++x)
                if (lever.at(x, y) > 0 && bolt.at(x, y + leverTop) < 255) ++showing;
        EXPECT_EQ(showing, 0) << label;
    }
}

// Stage 35's switch (200, 72, 32 × 32) lies in the floor for the rock to cover; it must not look
// like the wall switches of stages 1 and 8, which are tapped.
TEST(StagePictures, Stage35sSwitchIsAPlateInTheFloorNotAWallSwitch) {
    const ArtRect* plate = nullptr;
    for (const ArtSheet& sheet : sheets())
        if (sheet.file == "lv35_obj.png")
            for (const ArtRect& r : sheet.rects)
                if (r.x == 200 && r.y == 72) plate = &r;
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(art::chooseDrawing(plate->file, plate->label, plate->width, plate->height),
              art::Drawing::FloorPlate);
}
