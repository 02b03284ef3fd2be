#include <gtest/gtest.h>

#include "art_test_support.h"
#include "draw_kit.h"
#include "heroes/hero.h"

namespace {

constexpr double kScale = 2;
constexpr unsigned char kOpaque = 250;  // the figure, not his soft shadow

}  // namespace

// A stage shows the fallen picture where the standing one was, with the same bottom edge: the
// lying hero rests on the line his feet stood on, over his shadow, instead of floating above it.
TEST(FallenHeroes, LieOnTheGroundLineTheirStandingPictureStoodOn) {
    std::string error;
    const std::vector<ArtRect> rects = art_test::allRects(error);
    ASSERT_TRUE(error.empty()) << error;
    int checked = 0;
    for (const ArtRect& r : rects) {
        const art::HeroLook look = art::heroLookOf(art::lower(r.label));
        if (art::chooseDrawing(r.file, r.label, r.width, r.height) != art::Drawing::Hero ||
            !look.fallen || look.flat)
            continue;
        const ArtRect standing = art_test::rectOf(r.file, r.width, r.height, "hero");
        const int lying = art_test::lowestRow(art_test::draw(r.file, r, kScale, 0), kOpaque);
        const int stood = art_test::lowestRow(art_test::draw(r.file, standing, kScale, 0), kOpaque);
        EXPECT_NEAR(lying, stood, 1.5 * kScale) << r.file << " \"" << r.label << "\"";
        ++checked;
    }
    EXPECT_GT(checked, 30);
}
