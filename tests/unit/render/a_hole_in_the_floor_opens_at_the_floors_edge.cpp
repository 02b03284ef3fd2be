#include <gtest/gtest.h>

#include "art_test_support.h"
#include "draw_kit.h"

namespace {

constexpr double kScale = 2;

bool isOpenHoleInTheFloor(const ArtRect& r) {
    const art::Drawing d = art::chooseDrawing(r.file, r.label, r.width, r.height);
    const std::string l = art::lower(r.label);
    if (d == art::Drawing::Trapdoor) return l.find("open") != std::string::npos;
    return d == art::Drawing::Pit && l.find("floor") != std::string::npos &&
           l.find("closed") == std::string::npos;
}

// Dark enough to be the inside of a hole: every channel of the premultiplied pixel is low.
bool darkAndOpaque(uint32_t argb) {
    const uint32_t a = argb >> 24, r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
    return a == 255 && r < 64 && g < 64 && b < 64;
}

}  // namespace

// The stages lay their trap doors and holes with the bottom edge on the floor's top edge and
// drop the hero behind the floor. The hole runs down to that edge over the middle of its width,
// so the floor's edge is its front lip and the hero drops into it, not down in front of its rim.
TEST(HolesInTheFloor, OpenDownToTheBottomEdgeOfTheirRectangle) {
    std::string error;
    const std::vector<ArtRect> rects = art_test::allRects(error);
    ASSERT_TRUE(error.empty()) << error;
    int checked = 0;
    for (const ArtRect& r : rects) {
        if (!isOpenHoleInTheFloor(r)) continue;
        const art_test::Drawn d = art_test::draw(r.file, r, kScale, 0);
        const int bottom = d.height - 1;
        const int from = static_cast<int>(d.width * 0.15), to = d.width - from;
        int dark = 0;
        for (int x = from; x < to; ++x) dark += darkAndOpaque(d.pixel(x, bottom));
        EXPECT_EQ(dark, to - from) << r.file << " \"" << r.label << "\"";
        ++checked;
    }
    // Stages 1, 6, 9, 13, 21, 25, 29, 34 and 38.
    EXPECT_GE(checked, 9);
}
