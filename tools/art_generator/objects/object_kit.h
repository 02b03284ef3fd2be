#pragma once

// What the drawings of things share: the outline's width and the common materials.
#include <algorithm>

#include "draw_kit.h"

namespace art {

// The outline's width for a thing w × h points big.
inline double lineFor(double w, double h) {
    return std::clamp(std::min(w, h) * 0.05, 0.6, 2.2);
}

inline const Rgb kMetal = rgb(0x9aa6b2);
inline const Rgb kWood = rgb(0xb9844a);

}  // namespace art
