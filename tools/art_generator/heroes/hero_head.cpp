// The hero's head: ears or horns, the head, his hair or hat, the face and what he wears on it.
#include <cmath>

#include "heroes/hero_parts.h"

namespace art {
namespace {

void helmet(const HeroBrush& p, Trait t) {
    cairo_t* cr = p.cr;
    // With y pointing down, the angles from pi to two pi run over the top of the head. The lower
    // rim is at y 19, just above the eyes, whose upper edge is at 19.9.
    cairo_arc(cr, kHeadX, kHeadY, kHeadR + 0.8, M_PI, 2 * M_PI);
    cairo_line_to(cr, kHeadX + kHeadR + 0.8, kHeadY - 2);
    cairo_line_to(cr, kHeadX - kHeadR - 0.8, kHeadY - 2);
    cairo_close_path(cr);
    p.shaded(t == Trait::Tin ? 0xb8c8d8 : 0x9aa6b2, kHeadY - kHeadR, kHeadY);
    if (t == Trait::Tin) {
        // The funnel narrows from 6 wide at y 8.5 to 2 wide at y 1.5, which keeps it under the top
        // of the box.
        cairo_move_to(cr, kHeadX - 3, kHeadY - kHeadR);
        cairo_line_to(cr, kHeadX + 3, kHeadY - kHeadR);
        cairo_line_to(cr, kHeadX + 1, kHeadY - kHeadR - 7);
        cairo_line_to(cr, kHeadX - 1, kHeadY - kHeadR - 7);
        cairo_close_path(cr);
        p.fill(0xb8c8d8);
    } else {
        roundRect(cr, kHeadX - 1.5, kHeadY - kHeadR - 5, 3, 6, 1.5);
        p.fill(0xd9453d);
    }
}

void pointedHat(const HeroBrush& p, Trait t) {
    cairo_t* cr = p.cr;
    // The brim lies at y 16, clear of the eyes. The edge falls back from the tip, right of the
    // middle, to a point on the left before it goes down to the brim, and that makes the tip look
    // bent.
    cairo_move_to(cr, kHeadX - 15, kHeadY - 5);
    cairo_line_to(cr, kHeadX + 15, kHeadY - 5);
    cairo_line_to(cr, kHeadX + 4, kHeadY - 26);
    cairo_line_to(cr, kHeadX - 2, kHeadY - 18);
    cairo_close_path(cr);
    p.fill(t == Trait::MageHat ? 0x6a3ca7 : 0x1f3a6f);
    starPath(cr, kHeadX + 2, kHeadY - 12, 2.6, 1.1, 5);
    setColour(cr, p.tint(0xf4c542));
    cairo_fill(cr);
}

void hood(const HeroBrush& p, Trait t) {
    cairo_t* cr = p.cr;
    cairo_arc(cr, kHeadX, kHeadY + 1, kHeadR + 2.5, M_PI * 1.02, M_PI * 1.98);
    cairo_line_to(cr, kHeadX + kHeadR + 2, kHeadY + 8);
    cairo_line_to(cr, kHeadX + kHeadR - 2, kHeadY - 2);
    // The inner edge has to run backwards over the top to leave the face open. A plain cairo_arc
    // would go on from 1.95 to 3.05 half turns, round below the chin.
    cairo_arc_negative(cr, kHeadX, kHeadY + 1, kHeadR - 2.5, M_PI * 1.95, M_PI * 1.05);
    cairo_line_to(cr, kHeadX - kHeadR - 2, kHeadY + 8);
    cairo_close_path(cr);
    p.fill(t == Trait::Sage ? 0xdfe8f0 : 0x4a3a7a);
}

void ninjaHood(const HeroBrush& p) {
    cairo_t* cr = p.cr;
    // The disc covers the whole head, so the order matters: hood first, then a strip of skin from
    // y 18 to 25 for the eyes, then the band above it. The eyes themselves come later from face,
    // which is told to leave out the mouth and cheeks.
    cairo_arc(cr, kHeadX, kHeadY, kHeadR + 0.5, 0, 2 * M_PI);
    p.fill(0x2c3446);
    roundRect(cr, kHeadX - 9, kHeadY - 3, 18, 7, 3);
    p.fill(kSkin, 0.6);
    roundRect(cr, kHeadX - kHeadR, kHeadY - 7, 2 * kHeadR, 3, 1);
    p.fill(0xd8352a, 0.6);
}

void brimmedHat(const HeroBrush& p, Trait t) {
    cairo_t* cr = p.cr;
    ellipse(cr, kHeadX, kHeadY - 6, kHeadR + 6, 3.2);
    p.fill(t == Trait::Explorer ? 0xd9c48a : 0x6b4424);
    // The crown of the hat has its flat side at y 14 and is drawn after the brim, whose middle is
    // at 15, so the front of the brim stays in sight below it.
    cairo_arc(cr, kHeadX, kHeadY - 7, kHeadR - 3, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    p.fill(t == Trait::Explorer ? 0xd9c48a : 0x6b4424);
}

// Hair over the top of the head, from `from` to `to` half turns round.
void capOfHair(const HeroBrush& p, uint32_t colour, double from, double to) {
    cairo_t* cr = p.cr;
    // Closing the arc draws a straight hairline between its ends. From 1.05 to 1.95 it lies at 20
    // - 12.5 × sin 9° = 18; from 1.0 to 2.0 it drops to 20, and from 1.1 to 1.9 it rises to about
    // 16. The ends should stay between 1 and 2 to keep to the upper half.
    cairo_arc(cr, kHeadX, kHeadY - 1, kHeadR, M_PI * from, M_PI * to);
    cairo_close_path(cr);
    p.fill(colour);
}

void halo(const HeroBrush& p, const Style& s) {
    cairo_t* cr = p.cr;
    capOfHair(p, s.hair, 1.05, 1.95);
    // The ring is stroked and not filled, so what is behind it shows through the middle.
    ellipse(cr, kHeadX, kHeadY - kHeadR - 4, 8, 2.4);
    setColour(cr, p.tint(0xf4c542));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void topknot(const HeroBrush& p, const Style& s) {
    cairo_t* cr = p.cr;
    capOfHair(p, s.hair, 1.1, 1.9);
    // The knot spans y 2.5 to 10.5 and the cap of hair starts at 7.5, so the two overlap and join.
    roundRect(cr, kHeadX - 2, kHeadY - kHeadR - 6, 4, 8, 2);
    p.fill(s.hair);
}

void spikyHair(const HeroBrush& p, const Style& s) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, kHeadX - kHeadR - 1, kHeadY);
    // Seven points, 30 degrees apart, go from the left side over the top to the right. Odd ones
    // lie 6 further out, which makes three spikes; the middle one, i = 3, points straight up.
    for (int i = 0; i <= 6; ++i) {
        const double a = M_PI + i * M_PI / 6;
        const double r = (i % 2 == 0) ? kHeadR + 1 : kHeadR + 7;
        cairo_line_to(cr, kHeadX + r * std::cos(a), kHeadY - 2 + r * std::sin(a));
    }
    cairo_line_to(cr, kHeadX + kHeadR + 1, kHeadY);
    // From 0 backwards to pi the arc passes over the brow, so it cuts the hairline and leaves the
    // face free. Its top is at 23 - 10.5 = 12.5.
    cairo_arc_negative(cr, kHeadX, kHeadY + 2, kHeadR - 2, 0, M_PI);
    cairo_close_path(cr);
    p.fill(s.hair);
}

// The crown; the legend's has wings on it.
void crown(const HeroBrush& p, const Style& s) {
    cairo_t* cr = p.cr;
    const Trait t = s.trait;
    // The Crown hero's hair is white here whatever his style says; the legend keeps the hair
    // colour of his style.
    capOfHair(p, t == Trait::Crown ? 0xf4f4f4 : s.hair, 1.05, 1.95);
    cairo_move_to(cr, kHeadX - 9, kHeadY - 8);
    cairo_line_to(cr, kHeadX - 10, kHeadY - 18);
    cairo_line_to(cr, kHeadX - 5, kHeadY - 13);
    cairo_line_to(cr, kHeadX, kHeadY - 20);
    cairo_line_to(cr, kHeadX + 5, kHeadY - 13);
    cairo_line_to(cr, kHeadX + 10, kHeadY - 18);
    cairo_line_to(cr, kHeadX + 9, kHeadY - 8);
    cairo_close_path(cr);
    p.fill(0xf4c542);
    circle(cr, kHeadX, kHeadY - 11, 1.6);
    setColour(cr, p.tint(0xd9453d));
    cairo_fill(cr);
    if (t != Trait::Legend) return;
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, kHeadX + side * 10, kHeadY - 10);
        cairo_line_to(cr, kHeadX + side * 18, kHeadY - 16);
        cairo_line_to(cr, kHeadX + side * 12, kHeadY - 6);
        cairo_close_path(cr);
        p.fill(0xffffff, 0.8);
    }
}

void tiara(const HeroBrush& p, const Style& s) {
    cairo_t* cr = p.cr;
    // The full half turn brings the hairline down to y 20, level with the top of the eyes. They
    // stay whole because face is drawn afterwards.
    capOfHair(p, s.hair, 1.0, 2.0);
    cairo_move_to(cr, kHeadX - 6, kHeadY - 9);
    cairo_line_to(cr, kHeadX - 4, kHeadY - 16);
    cairo_line_to(cr, kHeadX - 1.5, kHeadY - 11);
    cairo_line_to(cr, kHeadX, kHeadY - 17);
    cairo_line_to(cr, kHeadX + 1.5, kHeadY - 11);
    cairo_line_to(cr, kHeadX + 4, kHeadY - 16);
    cairo_line_to(cr, kHeadX + 6, kHeadY - 9);
    cairo_close_path(cr);
    p.fill(0xf4c542, 0.7);
}

// Hair with a fringe parted in the middle; the shrine maiden's has a red clip.
void fringe(const HeroBrush& p, const Style& s) {
    cairo_t* cr = p.cr;
    cairo_arc(cr, kHeadX, kHeadY - 1, kHeadR, M_PI * 1.0, M_PI * 2.0);
    // Both curves end at (28, 17). Each rises to about 16 on its way, so the fringe dips to a
    // small point in the middle.
    cairo_curve_to(cr, kHeadX + kHeadR, kHeadY - 5, kHeadX + 3, kHeadY - 6, kHeadX, kHeadY - 4);
    cairo_curve_to(cr, kHeadX - 3, kHeadY - 6, kHeadX - kHeadR, kHeadY - 5, kHeadX - kHeadR,
                   kHeadY - 1);
    cairo_close_path(cr);
    p.fill(s.hair);
    if (s.trait == Trait::Miko) {
        roundRect(cr, kHeadX - kHeadR - 1, kHeadY - 3, 3, 3, 1);
        p.fill(0xd8352a, 0.5);
    }
}

void headband(const HeroBrush& p, const Style& s) {
    cairo_t* cr = p.cr;
    capOfHair(p, s.hair, 1.05, 1.95);
    // The band covers y 15 to 18.5 and with it the straight edge of the hair at about 18.
    roundRect(cr, kHeadX - kHeadR, kHeadY - 6, 2 * kHeadR, 3.5, 1.5);
    p.fill(0xffffff, 0.7);
    circle(cr, kHeadX, kHeadY - 4.5, 2.2);
    p.fill(0xf59ab0, 0.6);
}

void futureHair(const HeroBrush& p, const Style& s) {
    cairo_t* cr = p.cr;
    // This cap goes down to y 21, lower than capOfHair. On a standing hero the visor, from 20 to
    // 25, lies over most of that edge.
    cairo_arc(cr, kHeadX, kHeadY, kHeadR + 0.8, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    p.fill(s.hair);
}

void hermitBuns(const HeroBrush& p) {
    cairo_t* cr = p.cr;
    // No cap of hair goes with the buns, so the rest of the head stays bare skin.
    circle(cr, kHeadX - 7, kHeadY - 9, 4);
    circle(cr, kHeadX + 7, kHeadY - 9, 4);
    circle(cr, kHeadX, kHeadY - 11, 5);
    p.fill(0xf4f4f4, 0.8);
}

void visor(const HeroBrush& p) {
    cairo_t* cr = p.cr;
    roundRect(cr, kHeadX - 10, kHeadY - 1, 20, 5, 2.5);
    // The eyes are already drawn and show faintly through the visor. Its colour skips tint, so
    // burning or freezing does not change it.
    setColour(cr, rgb(0x7ff3ff), 0.85);
    cairo_fill(cr);
}

void glasses(const HeroBrush& p) {
    cairo_t* cr = p.cr;
    // The lenses must sit on the eyes, which face puts 12.5 × 0.38 = 4.75 to each side at y 22.
    // The bridge starts where a lens ends, 4.8 - 3 = 1.8 from the middle. Move the eyes and these
    // numbers have to follow.
    for (int side = -1; side <= 1; side += 2) circle(cr, kHeadX + side * 4.8, kHeadY + 1, 3);
    cairo_move_to(cr, kHeadX - 1.8, kHeadY + 1);
    cairo_line_to(cr, kHeadX + 1.8, kHeadY + 1);
    setColour(cr, rgb(0x222222));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

void beard(const HeroBrush& p, Trait t) {
    cairo_t* cr = p.cr;
    // The curve comes down three quarters of this length below y 25. With 9 it ends near 31.8,
    // above the chin at 33.5; with 16 it reaches 37 and falls on the chest.
    const double length = t == Trait::Beard ? 9 : 16;
    cairo_move_to(cr, kHeadX - 9, kHeadY + 4);
    cairo_curve_to(cr, kHeadX - 8, kHeadY + 4 + length, kHeadX + 8, kHeadY + 4 + length, kHeadX + 9,
                   kHeadY + 4);
    // The way back forms the upper edge, which is at y 28 in the middle, so nearly the whole mouth
    // stays free.
    cairo_curve_to(cr, kHeadX + 4, kHeadY + 8, kHeadX - 4, kHeadY + 8, kHeadX - 9, kHeadY + 4);
    cairo_close_path(cr);
    p.fill(t == Trait::Beard ? 0x5a3a22 : 0xf4f4f4, 0.9);
}

// Crossed-out eyes and an open mouth: fallen, burnt or flattened.
void beatenFace(const HeroBrush& p, bool mask) {
    cairo_t* cr = p.cr;
    const double cx = kHeadX, cy = kHeadY, r = kHeadR;
    // The same eye positions as in face; keep the two in step, or the glasses will miss the
    // crosses.
    const double ex = r * 0.38, ey = cy + r * 0.08;
    // The marks use plain dark colours without tint, as the open eyes do.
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
}

}  // namespace

void robotHead(const HeroBrush& p, const Style& s) {
    cairo_t* cr = p.cr;
    // This stands in for the whole head: standing returns straight after it, so a robot gets no
    // ears, hair, face or beard.
    roundRect(cr, kHeadX - 12, kHeadY - 11, 24, 22, 5);
    p.shaded(s.body, kHeadY - 11, kHeadY + 11);
    roundRect(cr, kHeadX - 8, kHeadY - 3, 16, 6, 3);
    setColour(cr, rgb(0x2a2a2a));
    cairo_fill(cr);
    circle(cr, kHeadX, kHeadY, 2.2);
    // The lamp goes out when he is fallen or burnt. A frozen or flattened robot keeps it lit, as
    // long as neither of those applies too.
    setColour(cr, p.look.fallen || p.look.burnt ? rgb(0x555555) : rgb(0xff4a3a));
    cairo_fill(cr);
}

void earsOrHorns(const HeroBrush& p, const Style& s) {
    cairo_t* cr = p.cr;
    const Trait t = s.trait;
    if (t == Trait::CatEars || t == Trait::WolfEars) {
        // The roots of the ears lie inside the head's circle: (11.5, 4) from its centre is 12.2
        // away, under the radius of 12.5. The head is drawn next and hides them, so the ears seem
        // to grow out from behind it.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, kHeadX + side * 4, kHeadY - 10);
            cairo_line_to(cr, kHeadX + side * 12, kHeadY - 17);
            cairo_line_to(cr, kHeadX + side * 11.5, kHeadY - 4);
            cairo_close_path(cr);
            p.fill(s.hair);
            cairo_move_to(cr, kHeadX + side * 6, kHeadY - 9);
            cairo_line_to(cr, kHeadX + side * 10.5, kHeadY - 13.5);
            cairo_line_to(cr, kHeadX + side * 10, kHeadY - 6);
            cairo_close_path(cr);
            p.fill(0xffb0b8, 0);
        }
    }
    if (t == Trait::Horns) {
        for (int side = -1; side <= 1; side += 2) {
            // Like the ears, the horns begin inside the circle of the head, which covers their
            // roots.
            cairo_move_to(cr, kHeadX + side * 6, kHeadY - 9);
            cairo_curve_to(cr, kHeadX + side * 10, kHeadY - 14, kHeadX + side * 13, kHeadY - 16,
                           kHeadX + side * 14, kHeadY - 20);
            cairo_curve_to(cr, kHeadX + side * 14, kHeadY - 13, kHeadX + side * 13, kHeadY - 9,
                           kHeadX + side * 10, kHeadY - 6);
            cairo_close_path(cr);
            p.fill(0xe8e0c8);
        }
    }
}

void head(const HeroBrush& p, const Style& s) {
    const Trait t = s.trait;
    circle(p.cr, kHeadX, kHeadY, kHeadR);
    // Tin's head takes his body colour and the cat's a fur colour; the wolf-eared hero keeps a
    // human skin.
    p.fill(t == Trait::Tin ? s.body : (t == Trait::CatEars ? 0xffe0b0 : kSkin));
}

void hairOrHat(const HeroBrush& p, const Style& s) {
    const Trait t = s.trait;
    // Each trait gets one kind of hair or hat. This runs after head, which would paint over it,
    // and before face, so that a low hairline or hood cannot hide the eyes.
    switch (t) {
        case Trait::Armour:
        case Trait::Tin:
            return helmet(p, t);
        case Trait::MageHat:
        case Trait::Glasses:
            return pointedHat(p, t);
        case Trait::Sage:
        case Trait::TimeKeeper:
            return hood(p, t);
        case Trait::OldMaster:
            return;  // bald
        case Trait::Ninja:
            return ninjaHood(p);
        case Trait::Explorer:
        case Trait::Fedora:
            return brimmedHat(p, t);
        case Trait::Angel:
            return halo(p, s);
        case Trait::Topknot:
            return topknot(p, s);
        case Trait::RedHair:
        case Trait::RpgHero:
        case Trait::Invincible:
            return spikyHair(p, s);
        case Trait::Crown:
        case Trait::Legend:
            return crown(p, s);
        case Trait::Tiara:
            return tiara(p, s);
        case Trait::CatEars:
        case Trait::WolfEars:
        case Trait::Miko:
        case Trait::BlackHair:
        case Trait::Warrior:
            return fringe(p, s);
        case Trait::Headband:
            return headband(p, s);
        case Trait::Future:
            return futureHair(p, s);
        case Trait::Hermit:
            return hermitBuns(p);
        // A trait not named above gets a plain cap in its own hair colour, so a new trait is drawn
        // with hair even before it has a case here.
        default:
            return capOfHair(p, s.hair, 1.05, 1.95);
    }
}

void face(const HeroBrush& p, bool mask) {
    // Fallen, burnt and flat win over frozen: a hero both burnt and frozen has crossed-out eyes,
    // not the shivering mouth below.
    if (p.look.fallen || p.look.burnt || p.look.flat) return beatenFace(p, mask);
    cairo_t* cr = p.cr;
    const double cx = kHeadX, cy = kHeadY, r = kHeadR;
    const double ex = r * 0.38, ey = cy + r * 0.08;
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, cx + side * ex, ey, 1.5, 2.1);
        setColour(cr, rgb(0x222222));
        cairo_fill(cr);
        // The glint is shifted the same way in both eyes, right and up, not mirrored, as if from
        // one light.
        circle(cr, cx + side * ex + 0.5, ey - 0.8, 0.55);
        setColour(cr, rgb(0xffffff));
        cairo_fill(cr);
    }
    if (p.look.frozen) {
        // The shivering mouth is a zigzag of four steps, each 1.25 wide, going 0.8 up and down in
        // turn. It runs from x 25.5 to 30.5, centred under the nose line at 28.
        cairo_move_to(cr, cx - 2.5, cy + r * 0.55);
        for (int i = 0; i < 4; ++i)
            cairo_line_to(cr, cx - 2.5 + (i + 1) * 1.25, cy + r * 0.55 + (i % 2 ? 0.8 : -0.8));
    } else if (!mask) {
        // A quarter turn through the lowest point of the circle, since y points down: this gives a
        // smile. Its bottom is at 25.75 + 2.6 = 28.35.
        cairo_arc(cr, cx, cy + r * 0.38, 2.6, 0.25 * M_PI, 0.75 * M_PI);
    }
    setColour(cr, rgb(0x5a2a1a));
    cairo_set_line_width(cr, 0.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // For a masked hero who is not frozen the path is empty here, because the last fill cleared
    // it, and nothing is drawn.
    cairo_stroke(cr);
    if (!mask) {
        for (int side = -1; side <= 1; side += 2) {
            ellipse(cr, cx + side * r * 0.62, cy + r * 0.42, 1.8, 1.1);
            // The blush is half transparent, so the tinted skin under it comes through even though
            // the pink itself is not tinted.
            cairo_set_source_rgba(cr, 1, 0.45, 0.5, 0.45);
            cairo_fill(cr);
        }
    }
}

// A visor, glasses or a beard.
void overTheFace(const HeroBrush& p, Trait t) {
    // The visor is left off a fallen or flattened hero, so that his crossed-out eyes can be seen.
    // One who is burnt but still standing wears it.
    if (t == Trait::Future && !p.look.fallen && !p.look.flat) visor(p);
    if (t == Trait::Glasses) glasses(p);
    if (t == Trait::Beard || t == Trait::Sage || t == Trait::OldMaster || t == Trait::Hermit)
        beard(p, t);
}

}  // namespace art
