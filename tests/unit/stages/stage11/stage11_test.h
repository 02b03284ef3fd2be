#pragma once

#include "engine/input/touch_dispatcher.h"
#include "game/stages/stage11/block.h"
#include "game/stages/stage11/stage11.h"
#include "support/stage_play_test.h"

namespace stage11_test {

enum Color { kRed = 0, kBlue, kGreen, kYellow, kPurple };

struct Place {
    int column, row;
};
// The only packing of the tray, by colour.
constexpr Place kSolution[Block::kColorCount] = {{1, 2}, {4, 2}, {3, 0}, {1, 0}, {0, 0}};

class Stage11Test : public milkatos::test::StagePlayTest {
  protected:
    using Phase = engine::TouchDispatcher::Phase;

    void SetUp() override {
        StagePlayTest::SetUp();
        stage = play<Stage11>();
        frames(1);
    }

    // The screen centre of a block as it lies now.
    engine::Point centreOf(int color) const {
        const Block* block = stage->getBlock(color);
        const engine::Size& size = block->getContentSize();
        return stage->getBoard()->convertToWorldSpace(
            block->getPosition() + engine::Point{size.width / 2, size.height / 2});
    }
    // Where the finger lets go so that the block's lower-left corner lands on `corner` (board
    // points).
    engine::Point fingerFor(int color, engine::Point corner) const {
        const engine::Size& size = stage->getBlock(color)->getContentSize();
        return Block::kBoardOrigin + corner + engine::Point{size.width / 2, size.height / 2 - 48};
    }
    engine::Point fingerForCell(int color, int column, int row) const {
        const float height = stage->getBlock(color)->getContentSize().height;
        return fingerFor(color, {8.0f * column, 32 - (8.0f * row + height)});
    }
    // Picks the block up where it lies and lets go with the finger at `to`.
    void carry(int color, engine::Point to, int finger = 0) {
        const engine::Point from = centreOf(color);
        touch(Phase::Began, finger, from.x, from.y);
        frames(1);
        ASSERT_EQ(stage->getDraggedBlock(), stage->getBlock(color));
        touch(Phase::Moved, finger, to.x, to.y);
        frames(1);
        touch(Phase::Ended, finger, to.x, to.y);
        frames(1);
    }
    void carryToCell(int color, int column, int row) {
        carry(color, fingerForCell(color, column, row));
    }
    void expectAtStart(int color) {
        const Block* block = stage->getBlock(color);
        EXPECT_EQ(block->getColumn(), -1);
        EXPECT_EQ(block->getRow(), -1);
        const engine::Size& size = block->getContentSize();
        const engine::Point corner =
            Block::getStartPos(color) - engine::Point{size.width / 2, size.height / 2};
        EXPECT_EQ(block->getPosition(), corner);
    }

    Stage11* stage = nullptr;
};

}  // namespace stage11_test
