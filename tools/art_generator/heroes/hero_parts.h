#pragma once

// The parts a standing hero is drawn from, in a 56 × 64 design box: his feet end at 60, his
// head is a circle about (28, 21).
#include <cairo.h>

#include <cstdint>

#include "draw_kit.h"
#include "heroes/hero.h"
#include "heroes/hero_style.h"

namespace art {

constexpr double kHeadX = 28, kHeadY = 21, kHeadR = 12.5;
constexpr uint32_t kSkin = 0xffd8b0;
constexpr double kLine = 1.2;

// Draws in the colours of a look: burnt heroes are charred, frozen ones blue with cold.
struct HeroBrush {
    cairo_t* cr;
    HeroLook look;
    Rgb tint(uint32_t hex) const {
        Rgb c = rgb(hex);
        if (look.burnt) c = mix(c, rgb(0x2a2420), 0.72);
        if (look.frozen) c = mix(c, rgb(0x9fd8ff), 0.45);
        return c;
    }
    void fill(uint32_t hex, double line = kLine) const { flat(cr, tint(hex), line); }
    void shaded(uint32_t hex, double top, double bottom) const {
        shade(cr, tint(hex), top, bottom, kLine);
    }
};

// The body (hero_body.cpp), from the back to the front.
void aura(const HeroBrush& p, uint32_t colour);
void behindTheHero(const HeroBrush& p, const Style& s);
bool wearsARobe(Trait t);
void legs(const HeroBrush& p);
void body(const HeroBrush& p, const Style& s, bool robe);
void arms(const HeroBrush& p, const Style& s, bool robe);
void heldThing(const HeroBrush& p, Trait t);

// The head (hero_head.cpp), from the back to the front.
void robotHead(const HeroBrush& p, const Style& s);
void earsOrHorns(const HeroBrush& p, const Style& s);
void head(const HeroBrush& p, const Style& s);
void hairOrHat(const HeroBrush& p, const Style& s);
void face(const HeroBrush& p, bool mask);
void overTheFace(const HeroBrush& p, Trait t);

}  // namespace art
