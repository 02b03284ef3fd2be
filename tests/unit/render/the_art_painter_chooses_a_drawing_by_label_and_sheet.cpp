/*
 * Checks two answers the painter derives from a sheet's file name and a rectangle's label: which
 * drawing to paint, and which stage's hero to show. The first is driven by a table whose rows go
 * through chooseDrawing one at a time, so they share no state and their order is free. The second
 * calls heroStageOf directly and expects a zero-based number. A change to the painter's word rules
 * shows up here as a row whose drawing has changed.
 */
#include <gtest/gtest.h>

#include "painter.h"

using art::Drawing;

namespace {

// The first four fields are handed to chooseDrawing in this order. Sheet and label also identify
// the row in a failure message, so the pair should stay unique.
struct Case {
    const char* sheet;
    const char* label;
    float width, height;
    Drawing expected;
};

// Several rows guard the choice between competing words or sheets. "rock shadow" must be a Shadow
// although "rock" alone is a Rock, and "left switch down" a Switch although "left" on lv20 is a
// Caption. A bare "5" on lv23 is a Digit, while a bare "7" on lv10 is a ReelSymbol, so the label
// alone does not settle it.
const Case kCases[] = {
    {"lv01_obj.png", "hero", 56, 64, Drawing::Hero},
    {"lv01_obj.png", "hero fallen", 56, 64, Drawing::Hero},
    {"lv40_obj.png", "small hero 7", 32, 32, Drawing::Hero},
    {"lv04_obj.png", "pot", 40, 48, Drawing::Pot},
    {"lv04_obj.png", "pot broken", 48, 48, Drawing::Pot},
    {"lv01_obj.png", "switch up", 32, 48, Drawing::Switch},
    {"lv06_obj.png", "left switch down", 32, 48, Drawing::Switch},
    {"lv07_obj.png", "lever down", 32, 25, Drawing::Lever},
    {"lv21_obj.png", "lamp lit", 8, 8, Drawing::Lamp},
    {"lv09_obj.png", "lamp dark", 8, 8, Drawing::Lamp},
    {"lv21_obj.png", "button pressed", 32, 48, Drawing::Button},
    {"lv38_obj.png", "+1 button", 40, 48, Drawing::Button},
    {"lv23_obj.png", "dial", 40, 48, Drawing::Dial},
    {"main_obj.png", "digit 3", 16, 16, Drawing::Digit},
    {"lv23_obj.png", "5", 16, 16, Drawing::Digit},
    {"main_obj.png", "point", 8, 16, Drawing::DecimalPoint},
    {"lv10_obj.png", "7", 16, 16, Drawing::ReelSymbol},
    {"lv10_obj.png", "slot reel", 16, 96, Drawing::ReelStrip},
    {"lv08_obj.png", "press head", 112, 168, Drawing::Press},
    {"lv05_obj.png", "rock", 152, 152, Drawing::Rock},
    {"lv05_obj.png", "rock shadow", 192, 56, Drawing::Shadow},
    {"lv18_obj.png", "quick monster", 40, 56, Drawing::Monster},
    {"lv27_obj.png", "claw half open", 112, 96, Drawing::Claw},
    {"lv07_obj.png", "weight", 128, 136, Drawing::Weight},
    {"lv21_obj.png", "trapdoor open", 72, 48, Drawing::Trapdoor},
    {"lv06_obj.png", "trap door", 72, 48, Drawing::Trapdoor},
    {"lv01_obj.png", "pit open", 72, 48, Drawing::Pit},
    {"lv01_obj.png", "floor pit open", 72, 48, Drawing::Pit},
    {"lv13_obj.png", "hole in the floor", 48, 32, Drawing::Pit},
    {"lv35_obj.png", "floor plate", 32, 32, Drawing::FloorPlate},
    {"lv17_obj.png", "mark of item 2", 24, 24, Drawing::Item},
    {"lv20_obj.png", "hero facing left", 62, 64, Drawing::Hero},
    {"lv15_obj.png", "box open", 48, 48, Drawing::Box},
    {"lv33_obj.png", "barrel", 56, 64, Drawing::Barrel},
    {"lv04_obj.png", "twinkle", 16, 16, Drawing::Twinkle},
    {"lv04_obj.png", "flame 2", 56, 96, Drawing::Flame},
    {"lv22_obj2.png", "gas puff", 168, 248, Drawing::Gas},
    {"lv12_obj.png", "rope end", 16, 24, Drawing::Rope},
    {"lv11_obj.png", "red block", 8, 8, Drawing::Block},
    {"lv10_obj.png", "thunder frame 2", 80, 288, Drawing::Thunder},
    {"main_obj.png", "dialog frame", 48, 48, Drawing::Frame},
    {"main_obj.png", "name plate frame", 184, 24, Drawing::NamePlate},
    {"select_obj.png", "locked", 48, 48, Drawing::LockedTile},
    {"select_obj.png", "stage 12", 48, 48, Drawing::StageTile},
    {"title.png", "play", 144, 40, Drawing::TextButton},
    {"main_obj.png", "more apps", 32, 32, Drawing::IconButton},
    {"title.png", "title", 320, 480, Drawing::Background},
    {"howto.png", "how to play", 320, 480, Drawing::Background},
    {"mainbg_up3.png", "wall", 320, 312, Drawing::Wall},
    {"mainbg_low4.png", "ground", 320, 112, Drawing::Floor},
    {"lv14_obj.png", "floor cracked", 96, 40, Drawing::Floorboard},
    {"lv36_obj.png", "↑", 16, 16, Drawing::Arrow},
    {"lv31_obj.png", "↑↑↓↓←→←→", 64, 48, Drawing::Hint},
    {"lv38_obj.png", "hint 2583", 48, 56, Drawing::Hint},
    {"lv19_obj.png", "up", 40, 56, Drawing::DirectionButton},
    {"lv20_obj.png", "left", 48, 32, Drawing::Caption},
    {"lv19_obj.png", "walk away", 112, 24, Drawing::CommandLine},
    {"lv07_obj.png", "bolt", 32, 48, Drawing::Bolt},
    {"lv04_obj.png", "exchange used", 48, 48, Drawing::Pedestal},
    // Words it does not know get the generic object, never a box of text.
    {"lv30_obj.png", "upper object", 48, 40, Drawing::Generic},
    {"lv99_obj.png", "flux capacitor", 40, 40, Drawing::Generic},
};

}  // namespace

TEST(ArtPainterChoice, EachLabelGetsItsDrawing) {
    for (const Case& c : kCases) {
        // Names are compared rather than enum values so that a failure prints readable words. With
        // a std::string on one side, the text itself is compared.
        EXPECT_EQ(art::nameOf(art::chooseDrawing(c.sheet, c.label, c.width, c.height)),
                  std::string(art::nameOf(c.expected)))
            << c.sheet << " \"" << c.label << "\"";
    }
}

TEST(ArtPainterChoice, AHeroRectangleShowsTheHeroOfItsSheetOrNumber) {
    // The result counts from zero, so sheet lv08 gives 7.
    EXPECT_EQ(art::heroStageOf("lv08_obj.png", "hero"), 7);
    // The number after "obj" plays no part: lv22_obj1 gives 21, not 0.
    EXPECT_EQ(art::heroStageOf("lv22_obj1.png", "hero fallen"), 21);
    EXPECT_EQ(art::heroStageOf("lv13_obj.png", "hero small"), 12);
    // On lv40 the number in the label decides: "small hero 6" gives 5, where the sheet's own
    // number would give 39.
    EXPECT_EQ(art::heroStageOf("lv40_obj.png", "small hero 6"), 5);
    EXPECT_EQ(art::heroStageOf("lv40_obj.png", "small hero 40"), 39);
    // A label that shows no hero gives -1, which cannot be mistaken for the first stage's 0.
    EXPECT_EQ(art::heroStageOf("lv04_obj.png", "pot"), -1);
}
