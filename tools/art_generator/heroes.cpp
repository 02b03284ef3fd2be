// The heroes: a round head with a face, a body in the hero's colour and the thing his name is
// known by, in a 56 × 64 design box scaled to the rectangle.
#include <cmath>
#include <string>

#include "drawings.h"

namespace art {
namespace {

// Turns a stage number and a set of look flags into one vector figure on a cairo context. drawHero
// picks a Style from the table, fits a design box to the rectangle, poses it by changing the
// transform, then calls standing, which paints back to front and branches on the Trait. Painter
// travels through the helpers and carries the context and the look, so colours passed through its
// tint follow the look. A Trait without its own case in standing's switches holds nothing and gets
// the plain cap of hair.
enum class Trait {
    Sword,
    WoodSword,
    Muscle,
    MageHat,
    Armour,
    CatEars,
    Tiara,
    Beard,
    GreatSword,
    Sage,
    Glasses,
    Horns,
    WolfEars,
    OldMaster,
    Ninja,
    Earth,
    RedHair,
    Invincible,
    Legend,
    Warrior,
    Explorer,
    Tin,
    RpgHero,
    Topknot,
    Angel,
    Fedora,
    Headband,
    Hermit,
    Caveman,
    BlackHair,
    Barrel,
    Miko,
    Robot,
    Four,
    Future,
    TimeKeeper,
    Three,
    Crown,
};

// One row of the table. The hair colour also paints the ears of CatEars and WolfEars and the long
// hair at the back, while traits such as Ninja and Crown use fixed colours on the head instead.
struct Style {
    uint32_t body;
    uint32_t hair;
    Trait trait;
};

// In the order of the hero names, stage index 0 to 39.
constexpr Style kStyles[40] = {
    {0x3f7fd9, 0x6b4424, Trait::Sword},      {0x6cc04a, 0xc98b3c, Trait::WoodSword},
    {0xe8833a, 0x3b2a1e, Trait::Muscle},     {0x8a5cc7, 0x5b3a1c, Trait::MageHat},
    {0x8e9aa6, 0x333333, Trait::Armour},     {0xf2a33a, 0xf2a33a, Trait::CatEars},
    {0xf07aa8, 0xf4c542, Trait::Tiara},      {0x4c8b6a, 0x5a3a22, Trait::Beard},
    {0xd9453d, 0x2b2b2b, Trait::GreatSword}, {0xf2f2ea, 0xdddddd, Trait::Sage},
    {0x2f4f8f, 0x2b2b2b, Trait::Glasses},    {0x5b2d7a, 0x222222, Trait::Horns},
    {0x3f7fd9, 0x6b4424, Trait::Sword},      {0x9aa7b4, 0xd6dde3, Trait::WolfEars},
    {0xe3b23c, 0xeeeeee, Trait::OldMaster},  {0x2c3446, 0x1a1a1a, Trait::Ninja},
    {0x8a6a3a, 0x3f7d3a, Trait::Earth},      {0x3a78c2, 0xd8352a, Trait::RedHair},
    {0xf4c542, 0xf08c2a, Trait::Invincible}, {0x2a62b8, 0xf4c542, Trait::Legend},
    {0xb8433a, 0xc98b3c, Trait::Warrior},    {0x9b8456, 0x6b4424, Trait::Explorer},
    {0xa9b9c9, 0x8595a5, Trait::Tin},        {0x52b26a, 0x6b4424, Trait::Sword},
    {0x3466c8, 0x4a3a8a, Trait::RpgHero},    {0x5b6fb0, 0x222222, Trait::Topknot},
    {0xf4f4ff, 0xf4d27a, Trait::Angel},      {0x8a5a2a, 0x4a3020, Trait::Fedora},
    {0xe8706a, 0x222222, Trait::Headband},   {0xbfd9c9, 0xf4f4f4, Trait::Hermit},
    {0xc98b3c, 0x5a3a22, Trait::Caveman},    {0x4a5a7a, 0x151515, Trait::BlackHair},
    {0xa9703a, 0x6b4424, Trait::Barrel},     {0xf4f4f4, 0x151515, Trait::Miko},
    {0x8c7a5c, 0x5c4c3a, Trait::Robot},      {0x3f7fd9, 0x6b4424, Trait::Four},
    {0x2bb5c9, 0xe0e6ee, Trait::Future},     {0x5a4a8a, 0xc9c9d9, Trait::TimeKeeper},
    {0xd9453d, 0x6b4424, Trait::Three},      {0xf7f2e2, 0xf4c542, Trait::Crown},
};

constexpr uint32_t kSkin = 0xffd8b0;
// Outline width in design box units, so it grows and shrinks with the scale drawHero sets.
constexpr double kLine = 1.2;

// The colours of a look: burnt heroes are charred, frozen ones blue with cold.
struct Painter {
    // Borrowed from the caller of drawHero. Painter neither references nor destroys it.
    cairo_t* cr;
    HeroLook look;
    // Burnt is applied before frozen, so a hero who is both is charred first and then cooled. The
    // other look flags leave the colour alone. Details set with a plain rgb() skip this on purpose
    // of contrast, such as the eyes.
    Rgb tint(uint32_t hex) const {
        Rgb c = rgb(hex);
        if (look.burnt) c = mix(c, rgb(0x2a2420), 0.72);
        if (look.frozen) c = mix(c, rgb(0x9fd8ff), 0.45);
        return c;
    }
    void fill(uint32_t hex, double line = kLine) const { flat(cr, tint(hex), line); }
    // The top and bottom are y values of the design box, normally the upper and lower edge of the
    // shape just laid as the path.
    void shaded(uint32_t hex, double top, double bottom) const {
        shade(cr, tint(hex), top, bottom, kLine);
    }
};

// The grip sits at (x, y) and the blade points up before turning. A positive angle leans it to the
// right, as y grows downwards: from (42, 41) with length 20 and angle 0.35 the tip lands near
// (48.9, 22.2). The guard is painted after the blade so that it covers the blade's lower end.
void sword(const Painter& p, double x, double y, double length, double angle, uint32_t blade) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    roundRect(cr, -1.6, -length, 3.2, length, 1.2);
    p.fill(blade, 0.8);
    roundRect(cr, -4.5, -1.5, 9, 3, 1.2);
    p.fill(0xc9a23a, 0.8);
    roundRect(cr, -1.2, 1.2, 2.4, 5, 1);
    p.fill(0x6b4424, 0.8);
    cairo_restore(cr);
}

// Here (x, y) is the foot of the staff, not the grip. The gem's centre is 2 above the top end:
// foot 56 and length 30 put it at y 24.
void staff(const Painter& p, double x, double y, double length, uint32_t gem) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - length);
    cairo_set_line_width(cr, 2.2);
    p.fill(0x8a5a2a, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - length);
    p.look.burnt ? setColour(cr, p.tint(0x8a5a2a)) : setColour(cr, rgb(0x8a5a2a));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    circle(cr, x, y - length - 2, 3.2);
    p.fill(gem, 0.8);
}

void wings(const Painter& p, uint32_t colour) {
    cairo_t* cr = p.cr;
    // Side is -1, then 1, and mirrors the shape about x 28, the middle of the box. The same loop
    // draws the other paired parts. How far the wings spread is repeated as a number in
    // lowestSide.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 28 + side * 8, 38);
        cairo_curve_to(cr, 28 + side * 26, 22, 28 + side * 28, 40, 28 + side * 24, 48);
        cairo_curve_to(cr, 28 + side * 18, 46, 28 + side * 14, 48, 28 + side * 8, 46);
        cairo_close_path(cr);
        p.fill(colour, 0.9);
    }
}

void aura(const Painter& p, uint32_t colour) {
    cairo_t* cr = p.cr;
    // The glow fades to clear at radius 30, but the ellipse filled with it is only 28 wide to each
    // side, so it stays inside the 56-wide box. At that side edge the alpha is already down to
    // about 0.05, so the cut hardly shows.
    cairo_pattern_t* g = cairo_pattern_create_radial(28, 34, 4, 28, 34, 30);
    const Rgb c = p.tint(colour);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    ellipse(cr, 28, 34, 28, 30);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern after cairo_set_source, so this gives up
    // only the one taken at creation.
    cairo_pattern_destroy(g);
}

// Draws eyes, mouth and cheeks relative to the head's centre and radius. For the head at (28, 21)
// with radius 12.5 the eyes lie 4.75 to each side at y 22. The glasses, the visor and the ninja's
// slit in standing are placed to match, so move them together.
void face(const Painter& p, double cx, double cy, double r, bool mask) {
    cairo_t* cr = p.cr;
    const double ex = r * 0.38, ey = cy + r * 0.08;
    // Any of these three looks gives crossed eyes and an open mouth and ends here, so it wins over
    // the frozen mouth and leaves the cheeks out.
    if (p.look.fallen || p.look.burnt || p.look.flat) {
        setColour(cr, rgb(0x222222));
        cairo_set_line_width(cr, 1.1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int side = -1; side <= 1; side += 2) {
            const double x = cx + side * ex;
            cairo_move_to(cr, x - 1.8, ey - 1.8);
            cairo_line_to(cr, x + 1.8, ey + 1.8);
            cairo_move_to(cr, x + 1.8, ey - 1.8);
            cairo_line_to(cr, x - 1.8, ey + 1.8);
        }
        cairo_stroke(cr);
        if (!mask) {
            ellipse(cr, cx, cy + r * 0.55, 1.8, 1.3);
            setColour(cr, rgb(0x7a2a2a));
            cairo_fill(cr);
        }
        return;
    }
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, cx + side * ex, ey, 1.5, 2.1);
        setColour(cr, rgb(0x222222));
        cairo_fill(cr);
        circle(cr, cx + side * ex + 0.5, ey - 0.8, 0.55);
        setColour(cr, rgb(0xffffff));
        cairo_fill(cr);
    }
    // A frozen hero gets chattering teeth, a zigzag of four steps of 1.25 from 2.5 left of the
    // centre to 2.5 right of it. This is tested before the mask, so it is drawn over a mask too.
    if (p.look.frozen) {
        cairo_move_to(cr, cx - 2.5, cy + r * 0.55);
        for (int i = 0; i < 4; ++i)
            cairo_line_to(cr, cx - 2.5 + (i + 1) * 1.25, cy + r * 0.55 + (i % 2 ? 0.8 : -0.8));
    } else if (!mask) {
        // With y growing downwards, the angles from 45 to 135 degrees run along the bottom of the
        // circle, which makes a smile. The fills before it have cleared the path, so no stray line
        // leads into the arc.
        cairo_arc(cr, cx, cy + r * 0.38, 2.6, 0.25 * M_PI, 0.75 * M_PI);
    }
    setColour(cr, rgb(0x5a2a1a));
    cairo_set_line_width(cr, 0.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // For a masked face that is not frozen the path is empty at this point, and the stroke draws
    // nothing.
    cairo_stroke(cr);
    if (!mask) {
        for (int side = -1; side <= 1; side += 2) {
            ellipse(cr, cx + side * r * 0.62, cy + r * 0.42, 1.8, 1.1);
            cairo_set_source_rgba(cr, 1, 0.45, 0.5, 0.45);
            cairo_fill(cr);
        }
    }
}

// One standing hero of `style` in the 56 × 64 box.
void standing(const Painter& p, const Style& s) {
    // The order of the steps below is the layering: glow, wings, cape and back hair, then legs,
    // body, arms, held thing, head, hair, face, and last what lies over the face. Moving a step
    // changes what hides what.
    cairo_t* cr = p.cr;
    const Trait t = s.trait;
    const double hx = 28, hy = 21, hr = 12.5;
    // Behind the hero.
    if (t == Trait::Invincible || t == Trait::Crown)
        aura(p, t == Trait::Crown ? 0xfff2a0 : 0xffe060);
    if (t == Trait::Angel) wings(p, 0xffffff);
    if (t == Trait::Horns) wings(p, 0x3a1a4a);
    if (t == Trait::Legend || t == Trait::Crown) {
        cairo_move_to(cr, 17, 34);
        cairo_line_to(cr, 39, 34);
        cairo_line_to(cr, 44, 58);
        cairo_line_to(cr, 12, 58);
        cairo_close_path(cr);
        p.fill(t == Trait::Crown ? 0xb8302a : 0xc8302a);
    }
    // The long hair falls behind the shoulders, so it has to come before the body. The fringe that
    // belongs to it follows after the head.
    if ((t == Trait::Warrior || t == Trait::Tiara || t == Trait::Miko) && !p.look.flat) {
        roundRect(cr, 15, 16, 26, t == Trait::Miko ? 26 : 22, 8);
        p.fill(s.hair);
    }
    if (t == Trait::Explorer) {
        roundRect(cr, 35, 32, 9, 16, 3);
        p.fill(0x6b5a3a);
    }
    // Legs and body.
    const bool robe = t == Trait::Sage || t == Trait::OldMaster || t == Trait::Hermit ||
                      t == Trait::TimeKeeper || t == Trait::MageHat || t == Trait::Glasses ||
                      t == Trait::Miko || t == Trait::Tiara;
    // A robe reaches down to y 60, the same line the feet end on, so robed heroes need no legs and
    // still stand on the same ground.
    if (!robe) {
        roundRect(cr, 20, 48, 7, 12, 2.5);
        p.fill(0x3a3a4a);
        roundRect(cr, 29, 48, 7, 12, 2.5);
        p.fill(0x3a3a4a);
    }
    if (t == Trait::Barrel) {
        // The barrel spans x 12 to 44 and y 32 to 60, which covers the legs already drawn at x 20
        // to 36.
        roundRect(cr, 12, 32, 32, 28, 9);
        p.shaded(s.body, 32, 60);
        for (double y : {38.0, 53.0}) {
            cairo_move_to(cr, 13, y);
            cairo_line_to(cr, 43, y);
        }
        setColour(cr, p.tint(0x4a4a4a));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else if (robe) {
        cairo_move_to(cr, 19, 33);
        cairo_line_to(cr, 37, 33);
        cairo_line_to(cr, 42, 60);
        cairo_line_to(cr, 14, 60);
        cairo_close_path(cr);
        p.shaded(s.body, 33, 60);
        if (t == Trait::Miko) {
            // The red skirt is laid over the white robe and follows its slanted sides: at y 46 the
            // robe's left edge is 19 - 5 * 13 / 27, about 16.6, which the 16.5 here meets.
            cairo_move_to(cr, 16.5, 46);
            cairo_line_to(cr, 39.5, 46);
            cairo_line_to(cr, 42, 60);
            cairo_line_to(cr, 14, 60);
            cairo_close_path(cr);
            p.fill(0xd8352a);
        }
    } else {
        // Widens the body on both sides, so it stays centred: 17 to 39 becomes 13 to 43 for
        // Muscle.
        const double wide = t == Trait::Muscle ? 4 : 0;
        roundRect(cr, 17 - wide, 32, 22 + 2 * wide, 20, 6);
        p.shaded(s.body, 32, 52);
        roundRect(cr, 17 - wide, 45, 22 + 2 * wide, 3, 1);
        p.fill(t == Trait::Tin || t == Trait::Robot ? 0x6a7a8a : 0x6b4424, 0.6);
        if (t == Trait::Tin || t == Trait::Robot || t == Trait::Armour) {
            for (double x : {22.0, 34.0}) {
                circle(cr, x, 37, 1.2);
                setColour(cr, p.tint(0xeeeeee));
                cairo_fill(cr);
            }
        }
        if (t == Trait::Caveman) {
            for (double x : {21.0, 28.0, 34.0}) {
                circle(cr, x, 39 + (x == 28 ? 3 : 0), 1.6);
                setColour(cr, p.tint(0x5a3a1a));
                cairo_fill(cr);
            }
        }
    }
    // Arms.
    const double armOut = t == Trait::Muscle ? 16 : 13;
    for (int side = -1; side <= 1; side += 2) {
        // The outer edge of the left arm is 28 - 13 - 3.6 = 11.4, or 28 - 16 - 5 = 7 for Muscle.
        // lowestSide holds these results as plain numbers, so a change to the arms must be carried
        // over there or a lying hero no longer rests on the ground line.
        ellipse(cr, 28 + side * armOut, 42, t == Trait::Muscle ? 5 : 3.6, 5);
        p.fill(t == Trait::Tin || t == Trait::Robot ? s.body : (robe ? s.body : kSkin));
    }
    // What he holds.
    switch (t) {
        case Trait::Sword:
        case Trait::RpgHero:
        case Trait::Legend:
        case Trait::Three:
        case Trait::Four:
            sword(p, 42, 41, 20, 0.35, 0xdfe6ee);
            break;
        case Trait::WoodSword:
            sword(p, 42, 41, 15, 0.35, 0xc98b3c);
            break;
        case Trait::GreatSword:
            sword(p, 42, 43, 34, 0.3, 0xdfe6ee);
            break;
        case Trait::Topknot:
            sword(p, 42, 41, 22, 0.45, 0xf2f2f2);
            break;
        case Trait::MageHat:
        case Trait::Sage:
        case Trait::OldMaster:
        case Trait::Hermit:
            staff(p, 43, 56, 30, t == Trait::MageHat ? 0xd866a8 : 0x3fb2d9);
            break;
        case Trait::Warrior:
            staff(p, 44, 58, 40, 0xdfe6ee);
            break;
        case Trait::Caveman:
        case Trait::Earth:
            // The handle and head are drawn around the grip as origin and then turned together.
            // The save and restore keep that turn from reaching the head and hair that follow.
            cairo_save(cr);
            cairo_translate(cr, 43, 44);
            cairo_rotate(cr, 0.4);
            roundRect(cr, -2, -18, 4, 18, 2);
            p.fill(0x8a5a2a);
            if (t == Trait::Caveman) {
                ellipse(cr, 0, -17, 4.5, 6);
                p.fill(0x9a6a3a);
            } else {
                roundRect(cr, -6, -22, 12, 7, 2);
                p.fill(0x8e9aa6);
            }
            cairo_restore(cr);
            break;
        case Trait::TimeKeeper:
            // The point order crosses the two long sides at (44, 41), which gives the hourglass
            // its waist. Listing the corners round the edge would fill a plain box.
            cairo_move_to(cr, 40, 34);
            cairo_line_to(cr, 48, 34);
            cairo_line_to(cr, 40, 48);
            cairo_line_to(cr, 48, 48);
            cairo_close_path(cr);
            p.fill(0xf4c542);
            break;
        case Trait::Fedora:
            cairo_move_to(cr, 41, 44);
            cairo_curve_to(cr, 50, 50, 46, 58, 52, 60);
            setColour(cr, p.tint(0x5a3a1a));
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            break;
        case Trait::Future:
            roundRect(cr, 40, 38, 10, 4, 1.5);
            p.fill(0x4a5a6a);
            circle(cr, 50, 40, 1.6);
            // Set without tint, so the light keeps its colour on a burnt or frozen hero.
            setColour(cr, rgb(0x7ff3ff));
            cairo_fill(cr);
            break;
        case Trait::Miko:
            staff(p, 43, 50, 18, 0xffffff);
            break;
        default:
            break;
    }
    // Head.
    if (t == Trait::Robot) {
        // This head replaces the round one completely. The early return below skips hair and face,
        // so the single eye must show the state itself: it goes grey when fallen or burnt.
        roundRect(cr, hx - 12, hy - 11, 24, 22, 5);
        p.shaded(s.body, hy - 11, hy + 11);
        roundRect(cr, hx - 8, hy - 3, 16, 6, 3);
        setColour(cr, rgb(0x2a2a2a));
        cairo_fill(cr);
        circle(cr, hx, hy, 2.2);
        setColour(cr, p.look.fallen || p.look.burnt ? rgb(0x555555) : rgb(0xff4a3a));
        cairo_fill(cr);
        return;
    }
    if (t == Trait::CatEars || t == Trait::WolfEars) {
        for (int side = -1; side <= 1; side += 2) {
            // Ears, like the horns below, are drawn before the head. Both base corners lie inside
            // the head's radius of 12.5 (distances of about 10.8 and 12.2), so the head circle
            // covers the seam.
            cairo_move_to(cr, hx + side * 4, hy - 10);
            cairo_line_to(cr, hx + side * 12, hy - 17);
            cairo_line_to(cr, hx + side * 11.5, hy - 4);
            cairo_close_path(cr);
            p.fill(s.hair);
            cairo_move_to(cr, hx + side * 6, hy - 9);
            cairo_line_to(cr, hx + side * 10.5, hy - 13.5);
            cairo_line_to(cr, hx + side * 10, hy - 6);
            cairo_close_path(cr);
            p.fill(0xffb0b8, 0);
        }
    }
    if (t == Trait::Horns) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, hx + side * 6, hy - 9);
            cairo_curve_to(cr, hx + side * 10, hy - 14, hx + side * 13, hy - 16, hx + side * 14,
                           hy - 20);
            cairo_curve_to(cr, hx + side * 14, hy - 13, hx + side * 13, hy - 9, hx + side * 10,
                           hy - 6);
            cairo_close_path(cr);
            p.fill(0xe8e0c8);
        }
    }
    circle(cr, hx, hy, hr);
    p.fill(t == Trait::Tin ? s.body : (t == Trait::CatEars ? 0xffe0b0 : kSkin));
    // Hair and hats.
    switch (t) {
        case Trait::Armour:
        case Trait::Tin:
            // Angles from pi to two pi are the upper half of the circle, since y grows downwards.
            // Hats and hair below use the same range, and closing the path draws the lower edge.
            cairo_arc(cr, hx, hy, hr + 0.8, M_PI, 2 * M_PI);
            cairo_line_to(cr, hx + hr + 0.8, hy - 2);
            cairo_line_to(cr, hx - hr - 0.8, hy - 2);
            cairo_close_path(cr);
            p.shaded(t == Trait::Tin ? 0xb8c8d8 : 0x9aa6b2, hy - hr, hy);
            if (t == Trait::Tin) {
                cairo_move_to(cr, hx - 3, hy - hr);
                cairo_line_to(cr, hx + 3, hy - hr);
                cairo_line_to(cr, hx + 1, hy - hr - 7);
                cairo_line_to(cr, hx - 1, hy - hr - 7);
                cairo_close_path(cr);
                p.fill(0xb8c8d8);
            } else {
                roundRect(cr, hx - 1.5, hy - hr - 5, 3, 6, 1.5);
                p.fill(0xd9453d);
            }
            break;
        case Trait::MageHat:
        case Trait::Glasses:
            cairo_move_to(cr, hx - 15, hy - 5);
            cairo_line_to(cr, hx + 15, hy - 5);
            cairo_line_to(cr, hx + 4, hy - 26);
            cairo_line_to(cr, hx - 2, hy - 18);
            cairo_close_path(cr);
            p.fill(t == Trait::MageHat ? 0x6a3ca7 : 0x1f3a6f);
            starPath(cr, hx + 2, hy - 12, 2.6, 1.1, 5);
            setColour(cr, p.tint(0xf4c542));
            cairo_fill(cr);
            break;
        case Trait::Sage:
        case Trait::TimeKeeper:
            // The hood is a band: out along an arc of radius 15 and back along one of radius 10,
            // leaving the face open. The way back needs cairo_arc_negative, as cairo_arc would go
            // round underneath the chin to reach the smaller angle.
            cairo_arc(cr, hx, hy + 1, hr + 2.5, M_PI * 1.02, M_PI * 1.98);
            cairo_line_to(cr, hx + hr + 2, hy + 8);
            cairo_line_to(cr, hx + hr - 2, hy - 2);
            cairo_arc_negative(cr, hx, hy + 1, hr - 2.5, M_PI * 1.95, M_PI * 1.05);
            cairo_line_to(cr, hx - hr - 2, hy + 8);
            cairo_close_path(cr);
            p.fill(t == Trait::Sage ? 0xdfe8f0 : 0x4a3a7a);
            break;
        case Trait::OldMaster:
            // The empty case keeps the default hair off, so the head stays bald. His beard is
            // added after the face.
            break;
        case Trait::Ninja:
            // The hood covers the whole head, and the slit of skin then lies at y 18 to 25, around
            // the eyes at y 22. The mask argument to face leaves out mouth and cheeks.
            cairo_arc(cr, hx, hy, hr + 0.5, 0, 2 * M_PI);
            p.fill(0x2c3446);
            roundRect(cr, hx - 9, hy - 3, 18, 7, 3);
            p.fill(kSkin, 0.6);
            roundRect(cr, hx - hr, hy - 7, 2 * hr, 3, 1);
            p.fill(0xd8352a, 0.6);
            break;
        case Trait::Explorer:
        case Trait::Fedora:
            ellipse(cr, hx, hy - 6, hr + 6, 3.2);
            p.fill(t == Trait::Explorer ? 0xd9c48a : 0x6b4424);
            cairo_arc(cr, hx, hy - 7, hr - 3, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            p.fill(t == Trait::Explorer ? 0xd9c48a : 0x6b4424);
            break;
        case Trait::Angel:
            cairo_arc(cr, hx, hy - 1, hr, M_PI * 1.05, M_PI * 1.95);
            cairo_close_path(cr);
            p.fill(s.hair);
            // The halo is stroked and not filled, so it stays a ring above the head.
            ellipse(cr, hx, hy - hr - 4, 8, 2.4);
            setColour(cr, p.tint(0xf4c542));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            break;
        case Trait::Topknot:
            cairo_arc(cr, hx, hy - 1, hr, M_PI * 1.1, M_PI * 1.9);
            cairo_close_path(cr);
            p.fill(s.hair);
            roundRect(cr, hx - 2, hy - hr - 6, 4, 8, 2);
            p.fill(s.hair);
            break;
        case Trait::RedHair:
        case Trait::RpgHero:
        case Trait::Invincible:
            cairo_move_to(cr, hx - hr - 1, hy);
            // Seven points 30 degrees apart run over the top of the head. Even ones lie at radius
            // 13.5 and odd ones at 19.5, which makes three spikes, the middle one pointing
            // straight up.
            for (int i = 0; i <= 6; ++i) {
                const double a = M_PI + i * M_PI / 6;
                const double r = (i % 2 == 0) ? hr + 1 : hr + 7;
                cairo_line_to(cr, hx + r * std::cos(a), hy - 2 + r * std::sin(a));
            }
            cairo_line_to(cr, hx + hr + 1, hy);
            // Going backwards from 0, this arc passes over the forehead and not under the chin, so
            // it cuts the hairline and leaves the face free.
            cairo_arc_negative(cr, hx, hy + 2, hr - 2, 0, M_PI);
            cairo_close_path(cr);
            p.fill(s.hair);
            break;
        case Trait::Crown:
        case Trait::Legend:
            cairo_arc(cr, hx, hy - 1, hr, M_PI * 1.05, M_PI * 1.95);
            cairo_close_path(cr);
            p.fill(t == Trait::Crown ? 0xf4f4f4 : s.hair);
            cairo_move_to(cr, hx - 9, hy - 8);
            cairo_line_to(cr, hx - 10, hy - 18);
            cairo_line_to(cr, hx - 5, hy - 13);
            cairo_line_to(cr, hx, hy - 20);
            cairo_line_to(cr, hx + 5, hy - 13);
            cairo_line_to(cr, hx + 10, hy - 18);
            cairo_line_to(cr, hx + 9, hy - 8);
            cairo_close_path(cr);
            p.fill(0xf4c542);
            circle(cr, hx, hy - 11, 1.6);
            setColour(cr, p.tint(0xd9453d));
            cairo_fill(cr);
            if (t == Trait::Legend) {
                for (int side = -1; side <= 1; side += 2) {
                    cairo_move_to(cr, hx + side * 10, hy - 10);
                    cairo_line_to(cr, hx + side * 18, hy - 16);
                    cairo_line_to(cr, hx + side * 12, hy - 6);
                    cairo_close_path(cr);
                    p.fill(0xffffff, 0.8);
                }
            }
            break;
        case Trait::Tiara:
            cairo_arc(cr, hx, hy - 1, hr, M_PI * 1.0, M_PI * 2.0);
            cairo_close_path(cr);
            p.fill(s.hair);
            cairo_move_to(cr, hx - 6, hy - 9);
            cairo_line_to(cr, hx - 4, hy - 16);
            cairo_line_to(cr, hx - 1.5, hy - 11);
            cairo_line_to(cr, hx, hy - 17);
            cairo_line_to(cr, hx + 1.5, hy - 11);
            cairo_line_to(cr, hx + 4, hy - 16);
            cairo_line_to(cr, hx + 6, hy - 9);
            cairo_close_path(cr);
            p.fill(0xf4c542, 0.7);
            break;
        case Trait::CatEars:
        case Trait::WolfEars:
        case Trait::Miko:
        case Trait::BlackHair:
        case Trait::Warrior:
            cairo_arc(cr, hx, hy - 1, hr, M_PI * 1.0, M_PI * 2.0);
            // From the right end of the arc the edge returns in two curves that meet at the
            // middle, 4 above the head's centre, which forms a parted fringe above the eyes.
            cairo_curve_to(cr, hx + hr, hy - 5, hx + 3, hy - 6, hx, hy - 4);
            cairo_curve_to(cr, hx - 3, hy - 6, hx - hr, hy - 5, hx - hr, hy - 1);
            cairo_close_path(cr);
            p.fill(s.hair);
            if (t == Trait::Miko) {
                roundRect(cr, hx - hr - 1, hy - 3, 3, 3, 1);
                p.fill(0xd8352a, 0.5);
            }
            break;
        case Trait::Headband:
            cairo_arc(cr, hx, hy - 1, hr, M_PI * 1.05, M_PI * 1.95);
            cairo_close_path(cr);
            p.fill(s.hair);
            roundRect(cr, hx - hr, hy - 6, 2 * hr, 3.5, 1.5);
            p.fill(0xffffff, 0.7);
            circle(cr, hx, hy - 4.5, 2.2);
            p.fill(0xf59ab0, 0.6);
            break;
        case Trait::Future:
            cairo_arc(cr, hx, hy, hr + 0.8, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            p.fill(s.hair);
            break;
        case Trait::Hermit:
            circle(cr, hx - 7, hy - 9, 4);
            circle(cr, hx + 7, hy - 9, 4);
            circle(cr, hx, hy - 11, 5);
            p.fill(0xf4f4f4, 0.8);
            break;
        default:
            // The plain cap stops 9 degrees short of level at each end, and the straight closing
            // line is the hairline at about y 18, clear of the eyes. Traits with no hair case of
            // their own arrive here.
            cairo_arc(cr, hx, hy - 1, hr, M_PI * 1.05, M_PI * 1.95);
            cairo_close_path(cr);
            p.fill(s.hair);
            break;
    }
    // Comes after the hair, so that no fringe or hood hides the eyes.
    face(p, hx, hy, hr, t == Trait::Ninja);
    // The visor would cover the eyes, so it is left off where the crossed eyes of a fallen or flat
    // hero should be seen. A burnt hero who still stands keeps it.
    if (t == Trait::Future && !p.look.fallen && !p.look.flat) {
        roundRect(cr, hx - 10, hy - 1, 20, 5, 2.5);
        setColour(cr, rgb(0x7ff3ff), 0.85);
        cairo_fill(cr);
    }
    if (t == Trait::Glasses) {
        // The bridge runs between the inner edges of the lenses, 4.8 - 3 = 1.8 to each side of the
        // middle, and everything is drawn in one stroke.
        for (int side = -1; side <= 1; side += 2) circle(cr, hx + side * 4.8, hy + 1, 3);
        cairo_move_to(cr, hx - 1.8, hy + 1);
        cairo_line_to(cr, hx + 1.8, hy + 1);
        setColour(cr, rgb(0x222222));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    if (t == Trait::Beard || t == Trait::Sage || t == Trait::OldMaster || t == Trait::Hermit) {
        // This is the depth of the curve's control points, and the curve itself reaches three
        // quarters of it: 16 ends at y 25 + 12 = 37, over the chest, and 9 at about 31.8, still
        // within the head.
        const double length = t == Trait::Beard ? 9 : 16;
        cairo_move_to(cr, hx - 9, hy + 4);
        cairo_curve_to(cr, hx - 8, hy + 4 + length, hx + 8, hy + 4 + length, hx + 9, hy + 4);
        cairo_curve_to(cr, hx + 4, hy + 8, hx - 4, hy + 8, hx - 9, hy + 4);
        cairo_close_path(cr);
        p.fill(t == Trait::Beard ? 0x5a3a22 : 0xf4f4f4, 0.9);
    }
}

void standingGroup(const Painter& p, const Style& s, int count) {
    cairo_t* cr = p.cr;
    static const uint32_t kColours[] = {0x3f7fd9, 0xd9453d, 0x52b26a, 0xf4c542};
    // Counts down so that the first hero is painted last and stands in front where the figures
    // overlap.
    for (int i = count - 1; i >= 0; --i) {
        cairo_save(cr);
        // Four heroes fill a two by two grid at half size: number 3 goes to column 1, row 1, at
        // (28, 32). Three stand in a row at x 4, 20 and 36 with the middle one 6 higher. At 0.45
        // of 56 the last box ends at 61.2, past the design box, which is why drawHero asks for a
        // wide rectangle.
        const double col = count == 4 ? (i % 2) : i;
        const double row = count == 4 ? (i / 2) : 0;
        const double size = count == 4 ? 0.5 : 0.45;
        const double x = count == 4 ? 28 * col : 4 + 16 * col;
        const double y = count == 4 ? 30 * row + 2 : 28 + (i == 1 ? -6 : 0);
        cairo_translate(cr, x, y);
        cairo_scale(cr, size, size);
        Style one = s;
        // Each figure is a copy with its own body colour and the plain sword, and only the hair
        // colour of the group's style remains.
        one.body = kColours[i % 4];
        one.trait = Trait::Sword;
        standing(p, one);
        cairo_restore(cr);
    }
}

}  // namespace

HeroLook heroLookOf(const std::string& label) {
    HeroLook look;
    // The search is case-sensitive and finds a word anywhere in the label, also inside a longer
    // one. Flags are independent, so "burnt, fallen" sets two of them, and a label with no match
    // leaves the standing hero.
    const auto has = [&](const char* word) { return label.find(word) != std::string::npos; };
    look.fallen = has("fallen") || has("down") || has("dead");
    look.burnt = has("burnt") || has("burned") || has("charred");
    look.frozen = has("frozen") || has("ice");
    look.flat = has("crushed") || has("flat");
    look.super = has("super") || has("big");
    look.facingLeft = has("facing left");
    return look;
}

// The design box of a lying hero. Standing, his feet end at 60 of the 64-point box, 4 above its
// bottom; lying, his lowest side (the hand at x 11.4 of the standing box) rests on the same
// ground line, so the fallen picture lies where the standing one stood.
constexpr double kLyingBoxW = 64, kLyingBoxH = 46;
// Equals 41.5, in the coordinates of the lying box.
constexpr double kLyingGround = kLyingBoxH - 4.5;

// How far left of the standing box's edge the figure reaches: the side he lies on.
double lowestSide(Trait t) {
    switch (t) {
        case Trait::Muscle:
            return 7;  // the wide arms
        case Trait::Angel:
        case Trait::Horns:
            return 1.5;  // the wing tips
        default:
            return 11.4;  // the hand
    }
}

// Turns the standing figure a quarter to the left, head to the left, onto the ground line.
void layDown(cairo_t* cr, Trait t) {
    // The shadow belongs to the ground, so it is drawn before the turn below.
    groundShadow(cr, kLyingBoxW / 2, kLyingGround + 1, 28, 3);
    // Together with the turn this maps a standing point (x, y) to (y - 2, 41.5 + side - x). The
    // hand at x 11.4 lands on y 41.5, the head's centre goes to x 19 and the feet to x 58. The
    // transform is left in place for the figure, and the caller's save and restore undo it.
    cairo_translate(cr, -2, kLyingGround + lowestSide(t));
    cairo_rotate(cr, -M_PI / 2);
}

void drawHero(cairo_t* cr, double w, double h, int stageIndex, const HeroLook& look) {
    // An index outside 0 to 39 falls back to the first hero, so the table is never read out of
    // bounds.
    const Style& style = kStyles[stageIndex >= 0 && stageIndex < 40 ? stageIndex : 0];
    const Painter p{cr, look};
    // Flat wins over fallen: a hero who is both is drawn squashed, not lying.
    const bool lying = look.fallen && !look.flat;
    // The design box, lying or standing, fitted to the rectangle with a small margin.
    const double boxW = lying ? kLyingBoxW : 56, boxH = lying ? kLyingBoxH : 64;
    const double margin = std::min(w, h) > 24 ? 1 : 0.5;
    // One scale for both directions keeps the proportions, and the tighter side decides. For 48 ×
    // 64 the margin is 1 and u is the smaller of 46 / 56 and 62 / 64, about 0.82. The figure is
    // centred across and set on the bottom margin. Both sides must be larger than twice the
    // margin, or no positive scale is left.
    const double u = std::min((w - 2 * margin) / boxW, (h - 2 * margin) / boxH);
    cairo_save(cr);
    cairo_translate(cr, (w - boxW * u) / 2, h - margin - boxH * u);
    cairo_scale(cr, u, u);
    if (look.super) aura(p, 0xffe070);
    if (lying) {
        layDown(cr, style.trait);
    } else if (look.flat) {
        groundShadow(cr, 28, 61, 27, 3);
        // Squashes the figure to 0.3 of its height and widens it to 1.3. The shift keeps it about
        // centred (28 goes to 28.4) and near the ground (the feet at 60 go to 62.8).
        cairo_translate(cr, -8, 64 * 0.7);
        cairo_scale(cr, 1.3, 0.3);
    } else {
        groundShadow(cr, 28, 61, 16, 3);
    }
    if (look.facingLeft) {
        // Mirrors x to 56 - x in the figure's own box. It comes after the pose and the shadow, so
        // only the figure is turned.
        cairo_translate(cr, 56, 0);
        cairo_scale(cr, -1, 1);
    }
    // Groups are drawn upright only. Lying, flat, or for Three in a rectangle not wider than 1.5
    // times its height, one hero stands for the group.
    if (style.trait == Trait::Four && !lying && !look.flat) {
        standingGroup(p, style, 4);
    } else if (style.trait == Trait::Three && !lying && !look.flat && w > 1.5 * h) {
        standingGroup(p, style, 3);
    } else {
        standing(p, style);
    }
    // Back to the rectangle's own points: the ice and smoke below are measured in w and h and are
    // neither posed nor mirrored.
    cairo_restore(cr);
    if (look.frozen) {
        roundRect(cr, margin, h * 0.1, w - 2 * margin, h * 0.9 - margin, std::min(w, h) * 0.12);
        cairo_set_source_rgba(cr, 0.7, 0.9, 1, 0.45);
        // Keeps the path so that the same block can be outlined next. The fill is partly clear, so
        // the hero shows through the ice.
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, std::max(0.8, w * 0.03));
        cairo_stroke(cr);
        cairo_move_to(cr, w * 0.2, h * 0.25);
        cairo_line_to(cr, w * 0.35, h * 0.18);
        cairo_move_to(cr, w * 0.2, h * 0.35);
        cairo_line_to(cr, w * 0.45, h * 0.22);
        cairo_stroke(cr);
    }
    if (look.burnt) {
        for (int i = 0; i < 3; ++i) {
            // Three puffs of smoke at 0.35, 0.5 and 0.65 of the width, the middle one a little
            // higher. They come after the ice, so they lie over it when both looks are set.
            circle(cr, w * (0.35 + 0.15 * i), h * (0.18 - 0.05 * (i % 2)), std::min(w, h) * 0.08);
            cairo_set_source_rgba(cr, 0.35, 0.35, 0.35, 0.55);
            cairo_fill(cr);
        }
    }
}

}  // namespace art
