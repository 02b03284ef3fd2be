/*
 * Builds a puzzle piece from its colour index: init() cuts its picture from the sheet and parks it
 * at its start place, and getShapeRow() serves the masks that are tested against the tray. Both
 * read kLooks through getBlockColor(), so the table's order must match the indices the subclasses
 * return.
 */
#include "game/stages/stage11/block.h"

namespace {
constexpr const char* kSheet = "lv11_obj.png";

struct BlockLook {
    engine::Rect rect;
    uint32_t shape[Block::kShapeRows];
    engine::Point startCentre;
};

// By colour index: the picture, the shape rows (top first, bit 0 = left column) and the centre of
// the start place on the screen.
constexpr BlockLook kLooks[Block::kColorCount] = {
    {{200, 0, 24, 16}, {5, 7, 0, 0}, {224, 176}},  {{232, 0, 16, 16}, {3, 3, 0, 0}, {88, 176}},
    {{200, 24, 24, 16}, {7, 6, 0, 0}, {64, 120}},  {{232, 24, 24, 24}, {2, 7, 2, 0}, {200, 120}},
    {{200, 48, 16, 32}, {3, 1, 1, 1}, {248, 144}},
};
}  // namespace

bool Block::init() {
    if (!initWithFile(kSheet, kLooks[getBlockColor()].rect)) return false;
    // With the anchor at the lower left corner, the position is the corner that the stage's
    // snapping arithmetic expects.
    setAnchorPoint(engine::PointZero);
    resetBlockPos();
    return true;
}

void Block::resetBlockPos() {
    const engine::Size& size = getContentSize();
    const engine::Point start = getStartPos(getBlockColor());
    // From centre to corner: red's centre is (88, 48) on the board, and its 24 by 16 picture puts
    // the corner at (76, 40).
    setPosition(start.x - size.width / 2, start.y - size.height / 2);
    setPlace(-1, -1);
}

engine::Point Block::getStartPos(int color) {
    return kLooks[color].startCentre - kBoardOrigin;
}

uint32_t Block::getShapeRow(int j) const {
    return kLooks[getBlockColor()].shape[j];
}

BlockRed* BlockRed::create() {
    return engine::create<BlockRed>();
}
BlockBlue* BlockBlue::create() {
    return engine::create<BlockBlue>();
}
BlockGreen* BlockGreen::create() {
    return engine::create<BlockGreen>();
}
BlockYellow* BlockYellow::create() {
    return engine::create<BlockYellow>();
}
BlockPurple* BlockPurple::create() {
    return engine::create<BlockPurple>();
}
