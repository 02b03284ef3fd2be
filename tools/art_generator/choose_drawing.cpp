// The drawing for each rectangle, chosen from its label's words, its sheet and its size.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

#include "draw_kit.h"
#include "painter.h"

namespace art {
namespace {

// Accepts ASCII digits and rejects an empty string, which all_of alone would let through.
bool allDigits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A label made only of arrows ("↑", "↔", "↑↑↓↓←→←→").
bool allArrows(const std::string& s) {
    // In UTF-8 each of these arrows takes three bytes, so the scan steps by the size of the arrow
    // it matched and not by one character.
    static const std::string kArrows[] = {"↑", "↓", "←", "→", "↔"};
    size_t at = 0;
    while (at < s.size()) {
        bool found = false;
        for (const std::string& a : kArrows) {
            if (s.compare(at, a.size(), a) == 0) {
                at += a.size();
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    // An empty label skips the loop altogether and must not count as arrows.
    return !s.empty();
}

// What a rule asks of a rectangle.
struct Asked {
    // Sheet and label are references, so an Asked must not outlive the strings given to
    // chooseDrawing.
    const std::string& sheet;
    const std::string& label;
    std::string l;  // the label in lower case
    float width, height;
    // Finds the word anywhere, even inside a longer one: "press" is also found in "light pressed".
    // Many orderings in the rules below exist because of this.
    bool has(const char* word) const { return l.find(word) != std::string::npos; }
    bool is(const char* word) const { return l == word; }
    bool startsWith(const char* prefix) const { return l.rfind(prefix, 0) == 0; }
    bool onSheet(const char* prefix) const { return sheet.rfind(prefix, 0) == 0; }
    bool screenSized() const { return width >= 320 && height >= 100; }
};

// Walls, floors and backgrounds that fill the screen.
std::optional<Drawing> screenFilling(const Asked& a) {
    // Walls and floors are tested before the plain size rule, or a 320 by 480 wall would come out
    // as Background. A 320 by 200 rectangle with none of these words falls through to the later
    // rules, unless it is on howto.png.
    if (a.screenSized() && a.has("wall")) return Drawing::Wall;
    if (a.screenSized() && (a.has("floor") || a.has("ground"))) return Drawing::Floor;
    if (a.width >= 320 && a.height >= 300) return Drawing::Background;
    if (a.sheet == "howto.png") return Drawing::Background;
    return std::nullopt;
}

// Heroes, thunder and the windows and frames around things.
std::optional<Drawing> figuresAndWindows(const Asked& a) {
    // Stands before the other words, so a label with "hero" and "frame" in it gives a Hero.
    if (a.has("hero")) return Drawing::Hero;
    if (a.has("thunder")) return Drawing::Thunder;
    if (a.has("name plate")) return Drawing::NamePlate;
    if (a.has("command window")) return Drawing::CommandWindow;
    if (a.has("frame")) return Drawing::Frame;
    return std::nullopt;
}

// The stage select's tiles.
std::optional<Drawing> stageSelectTiles(const Asked& a) {
    if (a.sheet == "select_obj.png" && a.is("locked")) return Drawing::LockedTile;
    if (a.sheet == "select_obj.png" && a.startsWith("stage ")) return Drawing::StageTile;
    return std::nullopt;
}

// Digits, hints, arrows and the reel cursors.
std::optional<Drawing> numbersAndArrows(const Asked& a) {
    // Stage 25's switches each turn through five pictures, and its hint shows three of them.
    if (allDigits(a.l) && a.onSheet("lv25"))
        return a.l.size() == 1 ? Drawing::Button : Drawing::Hint;
    // The lv25 sheets are settled above. Elsewhere "7" is a Digit, on lv10 it becomes a ReelSymbol
    // in the next test, and "12" on another sheet goes on to Hint.
    if (a.startsWith("digit ") || (allDigits(a.l) && a.l.size() == 1 && !a.onSheet("lv10")))
        return Drawing::Digit;
    if (allDigits(a.l) && a.onSheet("lv10")) return Drawing::ReelSymbol;
    if (allDigits(a.l) || a.startsWith("hint")) return Drawing::Hint;
    if (a.is("point") || a.has("decimal point")) return Drawing::DecimalPoint;
    // The size is in bytes: a single arrow has 3 and is an Arrow, while "↑↑" has 6 and is a Hint.
    if (allArrows(a.label)) return a.label.size() > 3 ? Drawing::Hint : Drawing::Arrow;
    if (a.label == "◀" || a.label == "▶") return Drawing::Cursor;
    return std::nullopt;
}

// Reels, fire, gas, light, blades, knives and swords, letters and shadows.
std::optional<Drawing> effectsAndBlades(const Asked& a) {
    if (a.has("reel")) return Drawing::ReelStrip;
    if (a.is("line") && a.onSheet("lv10")) return Drawing::Cursor;
    if (a.has("flame") || a.has("fire")) return Drawing::Flame;
    if (a.has("gas")) return Drawing::Gas;
    if (a.has("twinkle")) return Drawing::Twinkle;
    // Size tells two uses of "spell" apart: 48 by 48 is a Spark, while 120 by 24 is left for
    // itemsAndCommands, which makes it a CommandLine.
    if (a.has("spark") || (a.is("spell") && a.width < 100 && a.height >= 32)) return Drawing::Spark;
    if (a.has("blade") || a.has("streak")) return Drawing::Blade;
    if (a.has("knife")) return Drawing::Knife;
    if (a.has("sword")) return Drawing::Sword;
    if (a.startsWith("letter ") || a.startsWith("glow ")) return Drawing::Letter;
    if (a.has("shadow")) return Drawing::Shadow;
    return std::nullopt;
}

// The item bar and the duel's commands.
std::optional<Drawing> itemsAndCommands(const Asked& a) {
    // Must come before the "item " prefix below, which "item slot" would match too.
    if (a.has("item slot") || a.has("item selected")) return Drawing::ItemSlot;
    if (a.startsWith("item ") || a.startsWith("mark of item ")) return Drawing::Item;
    if (a.is("attack") || a.is("spell") || a.is("walk away")) return Drawing::CommandLine;
    if (a.has("fight") && a.has("item")) return Drawing::CommandWindow;
    return std::nullopt;
}

// Direction buttons, the menus' buttons, captions and the update picture.
std::optional<Drawing> menus(const Asked& a) {
    // On the lv20 sheets these words are not buttons, and "left" goes on to the Caption test
    // below.
    if ((a.is("up") || a.is("down") || a.is("left") || a.is("right")) && !a.onSheet("lv20"))
        return Drawing::DirectionButton;
    if (a.is("left")) return Drawing::Caption;
    // "more apps" is split by width: under 100 points it is an IconButton, from 100 on it reaches
    // the TextButton test. The "line" of the lv10 sheets was already taken as a Cursor by
    // effectsAndBlades.
    if (a.has("next page") || a.has("prev page") || a.is("back") || a.is("close") ||
        a.is("tweet") || a.is("twitter") || a.is("facebook") ||
        (a.is("line") && a.sheet == "ui_button.png") || (a.is("more apps") && a.width < 100))
        return Drawing::IconButton;
    if (a.is("play") || a.is("ranking") || a.is("how to play") || a.is("more apps") ||
        a.is("time attack") || a.is("new app"))
        return Drawing::TextButton;
    if (a.has("clear time") || a.has("ending") || a.has("the end")) return Drawing::Caption;
    if (a.has("update")) return Drawing::Picture;
    return std::nullopt;
}

// What is pressed, pulled or turned, and the machines.
std::optional<Drawing> controlsAndMachines(const Asked& a) {
    // Has to run before floorsBallsAndRocks, where "floor" alone would make a plate a Floorboard.
    if (a.has("floor plate")) return Drawing::FloorPlate;
    if (a.has("lever")) return Drawing::Lever;
    if (a.has("switch")) return Drawing::Switch;
    if (a.has("lamp")) return Drawing::Lamp;
    // Stands before "press" below, so that "light pressed" or "button pressed" gives a Button and
    // not a Press.
    if (a.has("button") || a.is("action") || a.has("light on") || a.has("light pressed"))
        return Drawing::Button;
    if (a.has("meter")) return Drawing::Meter;
    if (a.has("dial")) return Drawing::Dial;
    if (a.has("press")) return Drawing::Press;
    if (a.has("claw")) return Drawing::Claw;
    if (a.has("cable")) return Drawing::Cable;
    if (a.has("weight")) return Drawing::Weight;
    return std::nullopt;
}

// Holes and floors, balls, beams, rocks and monsters.
std::optional<Drawing> floorsBallsAndRocks(const Asked& a) {
    // Caught here because props turns anything with "door" into an Exit.
    if (a.has("trap door") || a.has("trapdoor")) return Drawing::Trapdoor;
    if (a.has("pit") || a.has("hole")) return Drawing::Pit;
    if (a.has("iron ball")) return Drawing::IronBall;
    if (a.has("energy ball")) return Drawing::EnergyBall;
    if (a.has("beam")) return Drawing::Beam;
    // An exact match, unlike the two above, so labels that merely contain "ball" are not taken.
    if (a.is("ball")) return Drawing::Ball;
    if (a.is("bar")) return Drawing::Paddle;
    if (a.has("rock") || a.has("boulder") || a.has("chip") || a.has("fragment"))
        return Drawing::Rock;
    // "cracked" describes a thing and is not a crack: "cracked floor" goes on to Floorboard, and
    // "cracked" on an lv22 sheet goes on to Pot.
    if (a.has("crack") && !a.has("cracked")) return Drawing::Crack;
    // Screen-sized floors were taken by screenFilling, so what arrives here is a smaller piece.
    if (a.has("floor")) return Drawing::Floorboard;
    if (a.has("monster")) return Drawing::Monster;
    return std::nullopt;
}

// What stands about in a stage.
std::optional<Drawing> props(const Asked& a) {
    // On the lv22 sheets these general words mean pots. The test is first in props, so "burst box"
    // there is a Pot and not a Box.
    if (a.has("pot") ||
        (a.onSheet("lv22") && (a.has("object") || a.has("cracked") || a.has("burst"))))
        return Drawing::Pot;
    if (a.has("barrel")) return Drawing::Barrel;
    if (a.has("treasure") || a.has("chest")) return Drawing::Treasure;
    if (a.has("box") || a.has("crate")) return Drawing::Box;
    if (a.has("rope")) return Drawing::Rope;
    if (a.has("block") || a.is("blue")) return Drawing::Block;
    if (a.has("tray")) return Drawing::Tray;
    if (a.has("sign")) return Drawing::Sign;
    if (a.has("exit") || a.has("door")) return Drawing::Exit;
    if (a.has("clock")) return Drawing::Clock;
    if (a.has("needle")) return Drawing::Needle;
    if (a.has("dirt")) return Drawing::Dirt;
    if (a.has("bolt")) return Drawing::Bolt;
    if (a.has("exchange")) return Drawing::Pedestal;
    return std::nullopt;
}

}  // namespace

// Gives the hero's stage counted from zero, or -1 when the label names no hero. The number in a
// "small hero" label wins over the sheet's: "small hero 12" gives 11 on any sheet, and "hero" on
// an lv07 sheet gives 6. A hero with no usable number gets stage 0.
int heroStageOf(const std::string& sheet, const std::string& label) {
    const std::string l = lower(label);
    if (l.find("hero") == std::string::npos) return -1;
    // "small hero 12": the wall of stage 40 shows every stage's hero.
    if (l.rfind("small hero ", 0) == 0) {
        // 11 is the length of "small hero ". atoi gives 0 when no number follows, which fails the
        // range test and leaves the choice to the sheet name.
        const int n = std::atoi(l.c_str() + 11);
        if (n >= 1 && n <= 40) return n - 1;
    }
    // The size test comes first because sheet[3] is read. Two digits are required, so "lv7.png"
    // does not match and gives 0.
    if (sheet.rfind("lv", 0) == 0 && sheet.size() >= 4 &&
        std::isdigit(static_cast<unsigned char>(sheet[2])) &&
        std::isdigit(static_cast<unsigned char>(sheet[3]))) {
        const int n = (sheet[2] - '0') * 10 + (sheet[3] - '0');
        if (n >= 1 && n <= 40) return n - 1;
    }
    return 0;
}

// Runs the rules until one answers and falls back to Generic, so a label that nothing matches
// still gets a drawing. A new rule belongs before any rule with a broader word that would also
// match its labels.
Drawing chooseDrawing(const std::string& sheet, const std::string& label, float width,
                      float height) {
    // In this order: an earlier rule wins over a later one.
    constexpr std::optional<Drawing> (*kRules[])(const Asked&) = {
        screenFilling,
        figuresAndWindows,
        stageSelectTiles,
        numbersAndArrows,
        effectsAndBlades,
        itemsAndCommands,
        menus,
        controlsAndMachines,
        floorsBallsAndRocks,
        props,
    };
    // The lowered copy is made once here for all rules. Arrows and cursors are compared with the
    // label as written.
    const Asked asked{sheet, label, lower(label), width, height};
    for (const auto rule : kRules)
        if (const std::optional<Drawing> d = rule(asked)) return *d;
    return Drawing::Generic;
}

}  // namespace art
