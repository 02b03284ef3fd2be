#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Sprite;
}

// The cell of `digit` among digits cut side by side from one sheet: 0 at `zeroCell`, each next
// digit one cell width to the right.
engine::Rect digitCellRect(const engine::Rect& zeroCell, int digit);

// Counts on a sprite that keeps its digit in its tag, 9 going round to 0, and shows the new
// digit's cell; returns the new digit.
int countUpDigit(engine::Sprite* digit, const engine::Rect& zeroCell);
