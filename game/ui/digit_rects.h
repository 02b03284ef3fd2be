#pragma once

#include <array>

#include "engine/base/geometry.h"

// The pictures of the digits 0 to 9 on a sheet, in the form NumberCounter::setupWithDigits takes.
using DigitRects = std::array<engine::Rect, 10>;

// Digits of `size` laid out from `first` (the top-left of 0), each `step` points right of the one
// before, `perRow` to a row and rows `rowStep` points apart.
constexpr DigitRects digitRects(engine::Point first, engine::Size size, float step, int perRow = 10,
                                float rowStep = 0) {
    DigitRects rects{};
    for (int d = 0; d < 10; ++d) {
        rects[d] = {first.x + step * static_cast<float>(d % perRow),
                    first.y + rowStep * static_cast<float>(d / perRow), size.width, size.height};
    }
    return rects;
}
