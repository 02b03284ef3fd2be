#include <gtest/gtest.h>

#include <tuple>

#include "art_test_support.h"

namespace {

// The share of pixels in which two pictures of one size differ.
double differing(const art_test::Drawn& a, const art_test::Drawn& b) {
    if (a.argb.size() != b.argb.size() || a.argb.empty()) return 1;
    size_t n = 0;
    for (size_t i = 0; i < a.argb.size(); ++i) n += a.argb[i] != b.argb[i];
    return static_cast<double>(n) / static_cast<double>(a.argb.size());
}

art_test::Drawn drawLabel(const std::string& file, const std::string& label) {
    std::string error;
    static const std::vector<ArtSheet> sheets = art_test::allSheets(error);
    const ArtRect* r = art_test::findRect(sheets, file, label);
    EXPECT_NE(r, nullptr) << file << " has no \"" << label << "\"";
    return r ? art_test::draw(file, *r, 2, 0) : art_test::Drawn{};
}

}  // namespace

// On the stage select's second page the back button (to the title) and the previous-page button
// stand in the two bottom corners at once; the back button is also every stage's way out.
TEST(Buttons, BackAndThePageButtonsLookDifferent) {
    const art_test::Drawn back = drawLabel("main_obj.png", "back");
    for (const char* page : {"prev page", "next page"})
        EXPECT_GT(differing(back, drawLabel("select_obj.png", page)), 0.2) << page;
}

// A wall switch held down looks pushed in, not like the same switch.
TEST(Buttons, AWallSwitchHeldDownDiffersFromTheOneAtRest) {
    for (auto [file, up, down] : {std::tuple{"lv01_obj.png", "switch up", "switch down"},
                                  {"lv08_obj.png", "switch up", "switch down"},
                                  {"lv06_obj.png", "left switch", "left switch down"},
                                  {"lv06_obj.png", "middle switch", "middle switch down"},
                                  {"lv06_obj.png", "right switch", "right switch down"}})
        EXPECT_GT(differing(drawLabel(file, up), drawLabel(file, down)), 0.2) << file << " " << up;
}
