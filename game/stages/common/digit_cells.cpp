/*
 * Finds digit pictures by shifting one cell rectangle sideways: with a cell 18 wide at x 128,
 * digit 3 starts at 128 + 54 = 182.
 */
#include "game/stages/common/digit_cells.h"

#include "engine/scene/sprite.h"

engine::Rect digitCellRect(const engine::Rect& zeroCell, int digit) {
    engine::Rect cell = zeroCell;
    cell.origin.x += zeroCell.size.width * static_cast<float>(digit);
    return cell;
}

int countUpDigit(engine::Sprite* digit, const engine::Rect& zeroCell) {
    const int value = (digit->getTag() + 1) % 10;
    digit->setTag(value);
    digit->setTextureRect(digitCellRect(zeroCell, value));
    return value;
}
