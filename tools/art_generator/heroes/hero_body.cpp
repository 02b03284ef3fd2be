// The hero's body: what stands behind him, his legs, body and arms, and what he holds.
#include "heroes/hero_parts.h"

namespace art {
namespace {

// The origin moves to the hand and the blade is drawn up the negative y axis from there, so a
// positive angle leans the tip to the right. The great sword (42, 43, length 34, angle 0.3) ends
// near (52, 10.5), still inside the 56-wide box.
void sword(const HeroBrush& p, double x, double y, double length, double angle, uint32_t blade) {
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

// (x, y) is the lower end of the pole. The mage's staff starts at y 56 with length 30, so the pole
// ends at 26 and the gem is centred at 24.
void staff(const HeroBrush& p, double x, double y, double length, uint32_t gem) {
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

// The caveman's club, or the earth hero's hammer.
void clubOrHammer(const HeroBrush& p, Trait t) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    // The grip is the origin and the handle runs 18 up from it. The head is drawn after the
    // handle, so that it covers the handle's upper end.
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
}

void hourglass(const HeroBrush& p) {
    cairo_t* cr = p.cr;
    // The corners go top left, top right, bottom left, bottom right, so the sides cross at (44,
    // 41) and one path gives both bulbs. Swapping the last two would give a plain rectangle.
    cairo_move_to(cr, 40, 34);
    cairo_line_to(cr, 48, 34);
    cairo_line_to(cr, 40, 48);
    cairo_line_to(cr, 48, 48);
    cairo_close_path(cr);
    p.fill(0xf4c542);
}

void whip(const HeroBrush& p) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 41, 44);
    cairo_curve_to(cr, 50, 50, 46, 58, 52, 60);
    setColour(cr, p.tint(0x5a3a1a));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

void blaster(const HeroBrush& p) {
    cairo_t* cr = p.cr;
    roundRect(cr, 40, 38, 10, 4, 1.5);
    p.fill(0x4a5a6a);
    circle(cr, 50, 40, 1.6);
    // The muzzle takes its colour straight from rgb, not through tint, so it glows the same on a
    // burnt or frozen hero.
    setColour(cr, rgb(0x7ff3ff));
    cairo_fill(cr);
}

void wings(const HeroBrush& p, uint32_t colour) {
    cairo_t* cr = p.cr;
    // Side -1 and 1 mirror each x about the middle line, 28. The curve swings out to about 25.7
    // from it, near x 2.3 on the left. lowestSide in hero.cpp counts on this reach to lay a winged
    // hero on the ground, so change the two together.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 28 + side * 8, 38);
        cairo_curve_to(cr, 28 + side * 26, 22, 28 + side * 28, 40, 28 + side * 24, 48);
        cairo_curve_to(cr, 28 + side * 18, 46, 28 + side * 14, 48, 28 + side * 8, 46);
        cairo_close_path(cr);
        p.fill(colour, 0.9);
    }
}

void cape(const HeroBrush& p, Trait t) {
    cairo_t* cr = p.cr;
    // The shoulders are as wide as the tunic, 17 to 39, and the hem spreads to 12 to 44, so the
    // cape shows at both sides of the body drawn over it.
    cairo_move_to(cr, 17, 34);
    cairo_line_to(cr, 39, 34);
    cairo_line_to(cr, 44, 58);
    cairo_line_to(cr, 12, 58);
    cairo_close_path(cr);
    p.fill(t == Trait::Crown ? 0xb8302a : 0xc8302a);
}

void barrelBody(const HeroBrush& p, const Style& s) {
    cairo_t* cr = p.cr;
    // The barrel goes down to the ground line at 60 and hides the legs, which standing has already
    // drawn because a barrel is not a robe.
    roundRect(cr, 12, 32, 32, 28, 9);
    p.shaded(s.body, 32, 60);
    for (double y : {38.0, 53.0}) {
        cairo_move_to(cr, 13, y);
        cairo_line_to(cr, 43, y);
    }
    setColour(cr, p.tint(0x4a4a4a));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void robeBody(const HeroBrush& p, const Style& s) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 19, 33);
    cairo_line_to(cr, 37, 33);
    cairo_line_to(cr, 42, 60);
    cairo_line_to(cr, 14, 60);
    cairo_close_path(cr);
    p.shaded(s.body, 33, 60);
    if (s.trait == Trait::Miko) {
        // The skirt starts on the robe's slanting edge: from 19 at y 33 to 14 at y 60, the edge is
        // at about 16.6 at y 46. Moving the waist means working out this x again.
        cairo_move_to(cr, 16.5, 46);
        cairo_line_to(cr, 39.5, 46);
        cairo_line_to(cr, 42, 60);
        cairo_line_to(cr, 14, 60);
        cairo_close_path(cr);
        p.fill(0xd8352a);
    }
}

// A tunic with a belt; rivets on metal ones, spots on the caveman's fur.
void tunic(const HeroBrush& p, const Style& s) {
    cairo_t* cr = p.cr;
    const Trait t = s.trait;
    // Added on both sides, so the body stays centred on 28: 17 to 39 becomes 13 to 43.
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

}  // namespace

void aura(const HeroBrush& p, uint32_t colour) {
    cairo_t* cr = p.cr;
    cairo_pattern_t* g = cairo_pattern_create_radial(28, 34, 4, 28, 34, 30);
    const Rgb c = p.tint(colour);
    // The glow fades to nothing at radius 30, while the ellipse is 28 wide to each side. There the
    // opacity is down to about 0.05, so no edge shows.
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    ellipse(cr, 28, 34, 28, 30);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this one must be given up here.
    cairo_pattern_destroy(g);
}

// A glow, wings, a cape, long hair or a pack: what the body hides part of.
void behindTheHero(const HeroBrush& p, const Style& s) {
    cairo_t* cr = p.cr;
    const Trait t = s.trait;
    if (t == Trait::Invincible || t == Trait::Crown)
        aura(p, t == Trait::Crown ? 0xfff2a0 : 0xffe060);
    if (t == Trait::Angel) wings(p, 0xffffff);
    if (t == Trait::Horns) wings(p, 0x3a1a4a);
    if (t == Trait::Legend || t == Trait::Crown) cape(p, t);
    // The long hair is about as wide as the head, 15 to 41, and hangs below the chin to 38, or 42
    // for Miko. The head and body drawn later cover its middle.
    if ((t == Trait::Warrior || t == Trait::Tiara || t == Trait::Miko) && !p.look.flat) {
        roundRect(cr, 15, 16, 26, t == Trait::Miko ? 26 : 22, 8);
        p.fill(s.hair);
    }
    if (t == Trait::Explorer) {
        roundRect(cr, 35, 32, 9, 16, 3);
        p.fill(0x6b5a3a);
    }
}

// The answer settles three things in standing: a robed hero has no legs drawn, gets robeBody, and
// has sleeves in the robe's colour instead of bare arms.
bool wearsARobe(Trait t) {
    return t == Trait::Sage || t == Trait::OldMaster || t == Trait::Hermit ||
           t == Trait::TimeKeeper || t == Trait::MageHat || t == Trait::Glasses ||
           t == Trait::Miko || t == Trait::Tiara;
}

void legs(const HeroBrush& p) {
    cairo_t* cr = p.cr;
    // The legs start at 48, under the tunic that ends at 52, so no gap opens at the hip.
    roundRect(cr, 20, 48, 7, 12, 2.5);
    p.fill(0x3a3a4a);
    roundRect(cr, 29, 48, 7, 12, 2.5);
    p.fill(0x3a3a4a);
}

void body(const HeroBrush& p, const Style& s, bool robe) {
    if (s.trait == Trait::Barrel) {
        barrelBody(p, s);
    } else if (robe) {
        robeBody(p, s);
    } else {
        tunic(p, s);
    }
}

void arms(const HeroBrush& p, const Style& s, bool robe) {
    cairo_t* cr = p.cr;
    const Trait t = s.trait;
    // The left arm's outer edge is 28 - 13 - 3.6 = 11.4, or 28 - 16 - 5 = 7 for the wide arms.
    // lowestSide in hero.cpp repeats both numbers, so a new arm size must be carried over there.
    const double armOut = t == Trait::Muscle ? 16 : 13;
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, 28 + side * armOut, 42, t == Trait::Muscle ? 5 : 3.6, 5);
        p.fill(t == Trait::Tin || t == Trait::Robot ? s.body : (robe ? s.body : kSkin));
    }
}

void heldThing(const HeroBrush& p, Trait t) {
    switch (t) {
        case Trait::Sword:
        case Trait::RpgHero:
        case Trait::Legend:
        // standingGroup gives its members the Sword trait, so these two come here when a single
        // figure is drawn, as when he is fallen or flat.
        case Trait::Three:
        case Trait::Four:
            return sword(p, 42, 41, 20, 0.35, 0xdfe6ee);
        case Trait::WoodSword:
            return sword(p, 42, 41, 15, 0.35, 0xc98b3c);
        case Trait::GreatSword:
            return sword(p, 42, 43, 34, 0.3, 0xdfe6ee);
        case Trait::Topknot:
            return sword(p, 42, 41, 22, 0.45, 0xf2f2f2);
        case Trait::MageHat:
        case Trait::Sage:
        case Trait::OldMaster:
        case Trait::Hermit:
            return staff(p, 43, 56, 30, t == Trait::MageHat ? 0xd866a8 : 0x3fb2d9);
        case Trait::Warrior:
            return staff(p, 44, 58, 40, 0xdfe6ee);
        case Trait::Caveman:
        case Trait::Earth:
            return clubOrHammer(p, t);
        case Trait::TimeKeeper:
            return hourglass(p);
        case Trait::Fedora:
            return whip(p);
        case Trait::Future:
            return blaster(p);
        case Trait::Miko:
            return staff(p, 43, 50, 18, 0xffffff);
        default:
            return;
    }
}

}  // namespace art
