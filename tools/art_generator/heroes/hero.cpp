// A hero in his picture: standing, lying, flattened, frozen or burnt, fitted to the rectangle.
#include "heroes/hero.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "heroes/hero_parts.h"

namespace art {
namespace {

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

// One standing hero of `style` in the 56 × 64 box, from the back to the front.
void standing(const HeroBrush& p, const Style& s) {
    behindTheHero(p, s);
    const bool robe = wearsARobe(s.trait);
    if (!robe) legs(p);
    body(p, s, robe);
    arms(p, s, robe);
    heldThing(p, s.trait);
    if (s.trait == Trait::Robot) return robotHead(p, s);
    earsOrHorns(p, s);
    head(p, s);
    hairOrHat(p, s);
    face(p, s.trait == Trait::Ninja);
    overTheFace(p, s.trait);
}

void standingGroup(const HeroBrush& p, const Style& s, int count) {
    cairo_t* cr = p.cr;
    static const uint32_t kColours[] = {0x3f7fd9, 0xd9453d, 0x52b26a, 0xf4c542};
    for (int i = count - 1; i >= 0; --i) {
        cairo_save(cr);
        const double col = count == 4 ? (i % 2) : i;
        const double row = count == 4 ? (i / 2) : 0;
        const double size = count == 4 ? 0.5 : 0.45;
        const double x = count == 4 ? 28 * col : 4 + 16 * col;
        const double y = count == 4 ? 30 * row + 2 : 28 + (i == 1 ? -6 : 0);
        cairo_translate(cr, x, y);
        cairo_scale(cr, size, size);
        Style one = s;
        one.body = kColours[i % 4];
        one.trait = Trait::Sword;
        standing(p, one);
        cairo_restore(cr);
    }
}

// The design box of a lying hero. Standing, his feet end at 60 of the 64-point box, 4 above its
// bottom; lying, his lowest side (the hand at x 11.4 of the standing box) rests on the same
// ground line, so the fallen picture lies where the standing one stood.
constexpr double kLyingBoxW = 64, kLyingBoxH = 46;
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
    groundShadow(cr, kLyingBoxW / 2, kLyingGround + 1, 28, 3);
    cairo_translate(cr, -2, kLyingGround + lowestSide(t));
    cairo_rotate(cr, -M_PI / 2);
}

double marginOf(double w, double h) {
    return std::min(w, h) > 24 ? 1 : 0.5;
}

// Scales the design box, lying or standing, to the rectangle with a small margin, standing on
// its bottom edge.
void fitTheBox(cairo_t* cr, double w, double h, bool lying) {
    const double boxW = lying ? kLyingBoxW : 56, boxH = lying ? kLyingBoxH : 64;
    const double margin = marginOf(w, h);
    const double u = std::min((w - 2 * margin) / boxW, (h - 2 * margin) / boxH);
    cairo_translate(cr, (w - boxW * u) / 2, h - margin - boxH * u);
    cairo_scale(cr, u, u);
}

// Lying, flattened or standing, with his shadow; turned round when he faces left.
void pose(cairo_t* cr, const Style& style, const HeroLook& look, bool lying) {
    if (lying) {
        layDown(cr, style.trait);
    } else if (look.flat) {
        groundShadow(cr, 28, 61, 27, 3);
        cairo_translate(cr, -8, 64 * 0.7);
        cairo_scale(cr, 1.3, 0.3);
    } else {
        groundShadow(cr, 28, 61, 16, 3);
    }
    if (look.facingLeft) {
        cairo_translate(cr, 56, 0);
        cairo_scale(cr, -1, 1);
    }
}

// One hero, or the group of three or four who share a stage.
void figure(const HeroBrush& p, const Style& style, bool lying, double w, double h) {
    const HeroLook& look = p.look;
    if (style.trait == Trait::Four && !lying && !look.flat) {
        standingGroup(p, style, 4);
    } else if (style.trait == Trait::Three && !lying && !look.flat && w > 1.5 * h) {
        standingGroup(p, style, 3);
    } else {
        standing(p, style);
    }
}

// A frozen hero stands in a block of ice.
void iceBlock(cairo_t* cr, double w, double h) {
    const double margin = marginOf(w, h);
    roundRect(cr, margin, h * 0.1, w - 2 * margin, h * 0.9 - margin, std::min(w, h) * 0.12);
    cairo_set_source_rgba(cr, 0.7, 0.9, 1, 0.45);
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

// A burnt hero smokes.
void smoke(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 3; ++i) {
        circle(cr, w * (0.35 + 0.15 * i), h * (0.18 - 0.05 * (i % 2)), std::min(w, h) * 0.08);
        cairo_set_source_rgba(cr, 0.35, 0.35, 0.35, 0.55);
        cairo_fill(cr);
    }
}

}  // namespace

const Style& styleOf(int stageIndex) {
    return kStyles[stageIndex >= 0 && stageIndex < 40 ? stageIndex : 0];
}

HeroLook heroLookOf(const std::string& label) {
    HeroLook look;
    const auto has = [&](const char* word) { return label.find(word) != std::string::npos; };
    look.fallen = has("fallen") || has("down") || has("dead");
    look.burnt = has("burnt") || has("burned") || has("charred");
    look.frozen = has("frozen") || has("ice");
    look.flat = has("crushed") || has("flat");
    look.super = has("super") || has("big");
    look.facingLeft = has("facing left");
    return look;
}

void drawHero(cairo_t* cr, double w, double h, int stageIndex, const HeroLook& look) {
    const Style& style = styleOf(stageIndex);
    const HeroBrush p{cr, look};
    const bool lying = look.fallen && !look.flat;
    cairo_save(cr);
    fitTheBox(cr, w, h, lying);
    if (look.super) aura(p, 0xffe070);
    pose(cr, style, look, lying);
    figure(p, style, lying, w, h);
    cairo_restore(cr);
    if (look.frozen) iceBlock(cr, w, h);
    if (look.burnt) smoke(cr, w, h);
}

}  // namespace art
