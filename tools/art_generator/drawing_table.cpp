/*
 * Connects each Drawing to its name and to the function that paints it. The painters take
 * different arguments, so small templates adapt them to one function type that receives the whole
 * Subject, and kTable holds one row per Drawing. draw and nameOf both look the row up through
 * entryOf, and a compile-time check keeps the table complete.
 */
#include "drawing_table.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "heroes/hero.h"
#include "objects/objects.h"
#include "screens/screens.h"

namespace art {
namespace {

using DrawFunction = void (*)(cairo_t* cr, const Subject& s);

// Most drawings look at less than the whole subject: these hand each what it takes.
template <void (*draw)(cairo_t*, const std::string&, double, double)>
void withWords(cairo_t* cr, const Subject& s) {
    // The painter is a template argument, so each use becomes a plain function of its own that
    // fits DrawFunction and can stand in a constexpr table.
    draw(cr, s.words, s.w, s.h);
}
template <void (*draw)(cairo_t*, const std::string&, double, double)>
void withLabel(cairo_t* cr, const Subject& s) {
    // Passes the label instead of the words. Choosing between the two in a row decides which text
    // the painter sees.
    draw(cr, s.label, s.w, s.h);
}
template <void (*draw)(cairo_t*, double, double)>
void withSize(cairo_t* cr, const Subject& s) {
    draw(cr, s.w, s.h);
}
template <void (*draw)(cairo_t*, const std::string&, const std::string&, double, double)>
void withSheet(cairo_t* cr, const Subject& s) {
    draw(cr, s.sheet, s.words, s.w, s.h);
}

// Gives Hidden a row like the others, so draw needs no special case for it.
void nothing(cairo_t*, const Subject&) {}

void hero(cairo_t* cr, const Subject& s) {
    // The stage comes from the sheet and label, the look from the words. When chooseDrawing picked
    // Hero, the label contains "hero", so heroStageOf gives 0 to 39 here and not -1.
    drawHero(cr, s.w, s.h, heroStageOf(s.sheet, s.label), heroLookOf(s.words));
}

struct Entry {
    Drawing drawing;
    const char* name;
    DrawFunction draw;
};

// Makes the name from the enumerator itself, so the two can't drift apart when a Drawing is
// renamed.
#define DRAWING(kind, function) \
    { Drawing::kind, #kind, function }
// Rows are found by their drawing and not by position, so their order is free. Painters that take
// the whole Subject, such as drawBackground, drawNumeral and drawHint, stand here without an
// adapter.
constexpr Entry kTable[] = {
    DRAWING(Hidden, nothing),
    DRAWING(Generic, withLabel<drawGeneric>),
    DRAWING(Hero, hero),
    // screens/
    DRAWING(Background, drawBackground),
    DRAWING(Wall, withSheet<drawWall>),
    DRAWING(Floor, withSheet<drawFloor>),
    DRAWING(StageTile, withWords<drawStageTile>),
    DRAWING(LockedTile, withSize<drawLockedTile>),
    DRAWING(TextButton, withWords<drawTextButton>),
    DRAWING(IconButton, withWords<drawIconButton>),
    DRAWING(Caption, withSheet<drawCaption>),
    DRAWING(Picture, withSize<drawUpdatePicture>),
    DRAWING(NamePlate, withSize<drawNamePlate>),
    DRAWING(Frame, withWords<drawFrame>),
    DRAWING(ItemSlot, withWords<drawItemSlot>),
    DRAWING(CommandWindow, withWords<drawCommandWindow>),
    DRAWING(CommandLine, withWords<drawCommandLine>),
    // objects/controls.cpp
    DRAWING(Switch, withWords<drawSwitch>),
    DRAWING(Lever, withWords<drawLever>),
    DRAWING(Lamp, withWords<drawLamp>),
    DRAWING(Button, withWords<drawButton>),
    DRAWING(DirectionButton, withWords<drawDirectionButton>),
    DRAWING(Dial, withSize<drawDial>),
    DRAWING(Bolt, withSize<drawBolt>),
    DRAWING(FloorPlate, withSize<drawFloorPlate>),
    // objects/machines.cpp
    DRAWING(ReelSymbol, withWords<drawReelSymbol>),
    DRAWING(ReelStrip, withSize<drawReelStrip>),
    DRAWING(Press, withWords<drawPress>),
    DRAWING(Claw, withWords<drawClaw>),
    DRAWING(Cable, withSize<drawCable>),
    DRAWING(Weight, withSize<drawWeight>),
    DRAWING(Clock, withSize<drawClock>),
    DRAWING(Needle, withSize<drawNeedle>),
    DRAWING(Meter, withWords<drawMeter>),
    // objects/floors.cpp
    DRAWING(Trapdoor, withWords<drawTrapdoor>),
    DRAWING(Pit, withWords<drawPit>),
    DRAWING(Crack, withWords<drawCrack>),
    DRAWING(Floorboard, withWords<drawFloorboard>),
    // objects/props.cpp
    DRAWING(Pot, withWords<drawPot>),
    DRAWING(Box, withWords<drawBox>),
    DRAWING(Barrel, withWords<drawBarrel>),
    DRAWING(Treasure, withSize<drawTreasure>),
    DRAWING(Tray, withSize<drawTray>),
    DRAWING(Pedestal, withWords<drawPedestal>),
    DRAWING(Sign, withSize<drawSign>),
    DRAWING(Exit, withSize<drawExit>),
    DRAWING(Rope, withWords<drawRope>),
    // objects/rocks_and_monsters.cpp
    DRAWING(Rock, withWords<drawRock>),
    DRAWING(Shadow, withSize<drawShadow>),
    DRAWING(Monster, withWords<drawMonster>),
    DRAWING(IronBall, withSize<drawIronBall>),
    // objects/effects.cpp
    DRAWING(Twinkle, withWords<drawTwinkle>),
    DRAWING(Flame, withWords<drawFlame>),
    DRAWING(Gas, withSize<drawGas>),
    DRAWING(Spark, withWords<drawSpark>),
    DRAWING(Thunder, withWords<drawThunder>),
    DRAWING(Blade, withSize<drawBlade>),
    DRAWING(Beam, withWords<drawBeam>),
    DRAWING(EnergyBall, withSize<drawEnergyBall>),
    DRAWING(Dirt, withSize<drawDirt>),
    // objects/items.cpp
    DRAWING(Item, withWords<drawItem>),
    DRAWING(Letter, withLabel<drawLetter>),
    DRAWING(Knife, withSize<drawKnife>),
    DRAWING(Sword, withSize<drawSword>),
    // objects/game_pieces.cpp
    DRAWING(Paddle, withSize<drawPaddle>),
    DRAWING(Ball, withSize<drawBall>),
    DRAWING(Block, withWords<drawBlock>),
    // objects/notes.cpp
    DRAWING(Digit, drawNumeral),
    DRAWING(DecimalPoint, withSize<drawDecimalPoint>),
    DRAWING(Arrow, withLabel<drawArrow>),
    DRAWING(Hint, drawHint),
    DRAWING(Cursor, withLabel<drawCursor>),
};
#undef DRAWING

// Every drawing stands in the table once.
constexpr bool eachDrawingOnce() {
    // Relies on the Drawing values running from 0 to kDrawingCount - 1 without gaps, because each
    // number in that range must have its row.
    for (int d = 0; d < kDrawingCount; ++d) {
        int entries = 0;
        for (const Entry& e : kTable) entries += static_cast<int>(e.drawing) == d ? 1 : 0;
        if (entries != 1) return false;
    }
    // The loop has already found one row for each value in the range, so a larger table means a
    // row whose value lies outside it.
    return std::size(kTable) == static_cast<std::size_t>(kDrawingCount);
}
// A new Drawing without a row, or with two, stops the build here instead of leaving a blank
// picture at run time.
static_assert(eachDrawingOnce(), "each Drawing needs exactly one row in kTable");

// A linear search is enough for a table this short. Null comes back just for a value that is no
// real Drawing, such as a number cast to the type.
const Entry* entryOf(Drawing d) {
    for (const Entry& e : kTable)
        if (e.drawing == d) return &e;
    return nullptr;
}

}  // namespace

const char* nameOf(Drawing d) {
    const Entry* e = entryOf(d);
    return e ? e->name : "?";
}

void draw(cairo_t* cr, Drawing drawing, const Subject& s) {
    // A value without a row paints nothing and reports nothing, and nameOf shows it as "?".
    if (const Entry* e = entryOf(drawing)) e->draw(cr, s);
}

}  // namespace art
