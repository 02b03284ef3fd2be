#pragma once

// The heroes: a round head with a face, a body in the hero's colour and the thing his name is
// known by, one hero for each stage.
#include <cairo.h>

#include <string>

namespace art {

// How a hero looks in a picture.
struct HeroLook {
    bool fallen = false;
    bool burnt = false;
    bool frozen = false;
    bool flat = false;
    bool super = false;       // the bigger, glowing hero at the end of a row
    bool facingLeft = false;  // turned to what comes from the left
};
// The look a lower-case label asks for ("hero fallen", "hero burnt facing left").
HeroLook heroLookOf(const std::string& label);

// The hero of stage `stageIndex` (0 to 39; any other shows the first) filling w × h points,
// standing on the rectangle's bottom edge or lying on it.
void drawHero(cairo_t* cr, double w, double h, int stageIndex, const HeroLook& look);

}  // namespace art
